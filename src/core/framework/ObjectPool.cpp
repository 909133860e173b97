/*
 * Keeps every clone listed under its key, whether in use or free, so handing one out or collecting
 * it changes only the object and never the list. The CreateObject overloads look for a free object
 * first and add a clone if there is none; they differ in pose, parent and timer. When a scene is
 * unloaded the whole cache is destroyed.
 */
#include "core/framework/ObjectPool.h"

namespace game {

REGISTER_COMPONENT(ObjectPool);

void ObjectPool::Created() { Scenes::Current().unloaded.Add(this, &ObjectPool::OnSceneUnloaded); }

Ref<Node> ObjectPool::CreateObject(const std::string& key, const Template& source) {
  Ref<Node> object = FindFree(key);
  if (!object) return Keep(key, source->Clone());
  object->SetActive(true);
  return object;
}

Ref<Node> ObjectPool::CreateObject(const std::string& key, const Template& source, float time) {
  Ref<Node> object = CreateObject(key, source);
  CollectObject(object, time);
  return object;
}

Ref<Node> ObjectPool::CreateObject(const std::string& key, const Template& source, Vec3 position, Quat rotation) {
  bool isnew = false;
  return CreateObject(key, source, position, rotation, isnew);
}

Ref<Node> ObjectPool::CreateObject(const std::string& key, const Template& source, Vec3 position, Quat rotation,
                                   bool& isnew) {
  Ref<Node> object = FindFree(key);
  isnew = !object;
  if (isnew) {
    object = Keep(key, source->Clone(position, rotation));
  } else {
    // Moved while still inactive, so it does not become active at the place where it was
    // collected.
    object->SetPose(position, rotation);
  }
  object->SetActive(true);
  return object;
}

Ref<Node> ObjectPool::CreateObject(const std::string& key, const Template& source, Vec3 position, Quat rotation,
                                   float time) {
  // Makes sure that a free object exists, so the call below always takes the recycling path: pose
  // first, then activation.
  if (!FindFree(key)) PreLoad(key, *source, 1);
  Ref<Node> object = CreateObject(key, source, position, rotation);
  CollectObject(object, time);
  return object;
}

Ref<Node> ObjectPool::CreateObject(const std::string& key, const Template& source, const Ref<Node>& parent,
                                   float time) {
  Ref<Node> object = FindFree(key);
  const bool recycled = static_cast<bool>(object);
  if (!recycled) object = Keep(key, source->Clone());
  object->SetParent(parent);
  // Only a recycled object is switched on, after it has its parent; a new clone stays as active as
  // its template.
  if (recycled) object->SetActive(true);
  if (time != 0) CollectObject(object, time);
  return object;
}

void ObjectPool::CollectObject(const Ref<Node>& object) {
  if (!object) return;
  object->SetParent(nullptr);
  object->SetActive(false);
}

void ObjectPool::CollectObject(const Ref<Node>& object, float delay) {
  // Timers are not cancelled by an earlier collection. An object given 3 seconds, collected after
  // 1 and handed out again after 2 is still collected at 3.
  After(Seconds(delay), [this, object] { CollectObject(object); });
}

void ObjectPool::CollectObject(const std::string& key) {
  const auto entry = cache.find(key);
  if (entry == cache.end()) return;
  // Walks a copy, so the loop stays valid even if the key's list grows meanwhile.
  for (const Ref<Node>& object : std::vector(entry->second)) CollectObject(object);
}

void ObjectPool::CollectAll() {
  for (const auto& [key, objects] : cache) CollectObject(key);
}

void ObjectPool::CollectAll(float delay) {
  // Collects what the cache holds when the time is up, including objects created after this call.
  After(Seconds(delay), [this] { CollectAll(); });
}

void ObjectPool::PreLoad(const std::string& key, const Template& source, int count) {
  // Adds `count` clones on top of any that are free already. An absent template or a count of 0 or
  // less adds nothing.
  for (int i = 0; source && i < count; ++i) Keep(key, source->Clone())->SetActive(false);
}

void ObjectPool::Clear(const std::string& key) {
  // Takes the entry out before its objects are destroyed, so no lookup can find them meanwhile. It
  // also shortens the cache by one, which is what ends the loop in ClearAll.
  const auto entry = cache.extract(key);
  if (!entry) return;
  for (const Ref<Node>& object : entry.mapped()) {
    if (object) object->Destroy();
  }
}

void ObjectPool::ClearAll() {
  while (!cache.empty()) Clear(cache.begin()->first);
}

Ref<Node> ObjectPool::FindFree(const std::string& key) {
  // Creates an empty list for an unknown key. Lists are in order of creation, and references that
  // have become empty are skipped, not removed.
  for (const Ref<Node>& object : cache[key]) {
    if (object && !object->IsActive()) return object;
  }
  return {};
}

Ref<Node> ObjectPool::Keep(const std::string& key, Ref<Node> clone) {
  return cache[key].emplace_back(std::move(clone));
}

void ObjectPool::OnSceneUnloaded() { ClearAll(); }

}  // namespace game
