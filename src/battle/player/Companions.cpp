/*
 * Clones the dog and up to two drones beside the soldier, and destroys them along with this
 * component. LaunchDrone gives an empty reference when a slot has no drone to offer, so CeaseFire
 * and Destroyed test each one before using it.
 */
#include "battle/player/Companions.h"

#include "battle/player/FlyMachine.h"
#include "core/manager/Manager_Medium.h"
#include "engine/scene/Fields.h"

namespace game {

REGISTER_COMPONENT(Companions);

namespace {

/// From the soldier's feet to the middle of the dog, as they come in.
const Vec3 kDogOffset{-2, 0.46f, -2};
constexpr float kSecondDroneDelay = 0.8f;

}  // namespace

void Companions::Describe(Fields& fields) { BIND(fields, prefab_dog, prefab_flymachine); }

void Companions::Summon() {
  _dog = prefab_dog->Clone(node->Position() + kDogOffset, kNoRotation);
  fly1 = LaunchDrone(slot::kFirstDrone);
  // A drone turns 5 degrees per physics step of 0.02 s, so in 0.8 s the first has gone 200 degrees
  // round, roughly opposite the newcomer. Until then fly2 is empty.
  After(Seconds(kSecondDroneDelay), [this] { fly2 = LaunchDrone(slot::kSecondDrone); });
}

Ref<FlyMachine> Companions::LaunchDrone(int place) const {
  const BagItemPtr item = Record().EquipItems.at(place);
  if (!item || item->Id <= 0) return {};
  const WeaponData& row = Tables().TryGetWeaponData(item->Id);
  // The slot may hold another kind of item, which launches nothing.
  if (row.Type != weapon::kGunDrone && row.Type != weapon::kFlameDrone) return {};
  Ref<FlyMachine> drone = prefab_flymachine->Clone(node->Position(), kNoRotation)->Get<FlyMachine>();
  drone->OpenFire(row, *item);
  return drone;
}

void Companions::CeaseFire() const {
  for (const Ref<FlyMachine>& drone : {fly1, fly2}) {
    if (drone) drone->CeaseFire();
  }
}

void Companions::Destroyed() {
  if (_dog) _dog->Destroy();
  for (const Ref<FlyMachine>& drone : {fly1, fly2}) {
    if (drone) drone->node->Destroy();
  }
}

}  // namespace game
