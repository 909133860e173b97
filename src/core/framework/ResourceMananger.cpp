/*
 * Turns the template lists of a scene component into maps keyed by name, from which the manager
 * answers lookups. Resource::Created hands over its nine lists, and each hand-over replaces the
 * map's former content. A lookup made before that finds nothing and yields null.
 */
#include "core/framework/ResourceMananger.h"

#include "engine/scene/Fields.h"

namespace game {

REGISTER_COMPONENT(ResourceMananger);
REGISTER_COMPONENT(Resource);

void ResourceMananger::InitBloodDic(const TemplateList& list) {
  _dicBlood.clear();
  _bloodName.clear();
  for (const Template& blood : list) {
    // The name is noted only if the insertion succeeds, so _bloodName holds each key of _dicBlood
    // exactly once and a repeated template gives GetRandomBlood no second entry to pick.
    if (_dicBlood.emplace(blood->name, blood).second) _bloodName.push_back(blood->name);
  }
}

ResourceMananger::Registry ResourceMananger::Index(const TemplateList& list) {
  Registry registry;
  for (const Template& entry : list) registry.emplace(entry->name, entry);
  return registry;
}

Template ResourceMananger::Find(const Registry& registry, const std::string& name) {
  const auto found = registry.find(name);
  return found == registry.end() ? nullptr : found->second;
}

void Resource::Describe(Fields& fields) {
  BIND(fields, Particles, Enemys, Traps, Buffs, Blood, DropBox, Dog, FlyMachine, PlayerBullet);
}

void Resource::Created() {
  node->KeepAcrossScenes();
  ResourceMananger& registry = *ResourceMananger::Instance();
  registry.InitEffDic(Particles);
  registry.InitEnemyDic(Enemys);
  registry.InitTrapDic(Traps);
  registry.InitBuffDic(Buffs);
  registry.InitBloodDic(Blood);
  registry.InitDropBox(DropBox);
  registry.InitDog(Dog);
  registry.InitFlyMachine(FlyMachine);
  registry.InitPlayerBullet(PlayerBullet);
}

}  // namespace game
