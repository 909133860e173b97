/*
 * Takes an object from the shared pool, poses it and books its return in one call. The variants
 * for effects and traps differ only in where they find the template.
 */
#include "battle/Pooled.h"

#include "core/framework/ObjectPool.h"
#include "core/framework/ResourceMananger.h"
#include "engine/effects/ParticleSystem.h"

namespace game {

Ref<Node> PlacePooled(const Template& source, Vec3 position, Quat rotation, float seconds, const std::string& key) {
  const Ref<ObjectPool> pool = ObjectPool::Instance();
  Ref<Node> object = pool->CreateObject(key.empty() ? source->name : key, source, position, rotation);
  // The return is booked at once, so a caller that keeps the reference longer than `seconds` may
  // be holding an object already in use elsewhere.
  pool->CollectObject(object, seconds);
  return object;
}

Ref<Node> PlaceEffect(const std::string& name, Vec3 position, Quat rotation, float seconds, const std::string& key) {
  return PlacePooled(ResourceMananger::Instance()->GetEffect(name), position, rotation, seconds, key);
}

Ref<Node> PlaceTrap(const std::string& name, Vec3 position, Quat rotation, float seconds, const std::string& key) {
  return PlacePooled(ResourceMananger::Instance()->GetTrap(name), position, rotation, seconds, key);
}

void PlayParticles(AnyNode object) {
  if (const Ref<ParticleSystem> particles = object->GetInChildren<ParticleSystem>()) particles->Play();
}

}  // namespace game
