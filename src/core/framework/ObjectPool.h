#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/framework/MonoSingleton.h"

namespace game {

/// Recycles bullets, enemies, effects and coins by key. An object is free while it is deactivated; a request takes the
/// oldest free one of its key, and clones the template only if there is none. Times are scaled seconds, and a timer
/// collects its object whatever has become of it meanwhile.
class ObjectPool final : public MonoSingleton<ObjectPool> {
 public:
  /// A recycled object keeps its pose; a new one has the template's, and is active only if the template is.
  Ref<Node> CreateObject(const std::string& key, const Template& source);
  Ref<Node> CreateObject(const std::string& key, const Template& source, float time);
  Ref<Node> CreateObject(const std::string& key, const Template& source, Vec3 position, Quat rotation);
  Ref<Node> CreateObject(const std::string& key, const Template& source, Vec3 position, Quat rotation, bool& isnew);
  Ref<Node> CreateObject(const std::string& key, const Template& source, Vec3 position, Quat rotation, float time);
  /// Goes under `parent` where it stands in the world. A time of 0 sets no timer.
  Ref<Node> CreateObject(const std::string& key, const Template& source, const Ref<Node>& parent, float time);

  /// Takes the object out of its parent and frees it. An absent one is ignored.
  void CollectObject(const Ref<Node>& object);
  void CollectObject(const Ref<Node>& object, float delay);
  void CollectObject(const std::string& key);
  void CollectAll();
  void CollectAll(float delay);

  /// Adds free clones.
  void PreLoad(const std::string& key, const Template& source, int count);
  /// Destroys the key's objects, in use or not.
  void Clear(const std::string& key);
  void ClearAll();

  void Created() override;

 private:
  Ref<Node> FindFree(const std::string& key);
  Ref<Node> Keep(const std::string& key, Ref<Node> clone);
  void OnSceneUnloaded();

  std::map<std::string, std::vector<Ref<Node>>> cache;
};

}  // namespace game
