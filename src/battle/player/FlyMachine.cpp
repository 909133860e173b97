/*
 * Moves a drone round the player and runs its weapon as a routine. OpenFire fixes the damage once,
 * shows the gun or the flame, and starts the matching loop; CeaseFire ends that loop and shuts the
 * flame off. Following goes on in FixedUpdate regardless of firing.
 */
#include "battle/player/FlyMachine.h"

#include <cmath>

#include "battle/player/AutoWeapon.h"
#include "battle/player/FireArea.h"
#include "battle/player/Player.h"
#include "battle/player/Volley.h"
#include "core/manager/Manager_Medium.h"
#include "engine/scene/Fields.h"

namespace game {

REGISTER_COMPONENT(FlyMachine);

namespace {

/// From the soldier to the point that the drones circle.
const Vec3 kStation{0, 0, 0.9f};
const Vec3 kTurnPerStep{0, 5, 0};
const Vec3 kMachineAngles{-90, 0, 0};
constexpr float kVolume = 0.5f;
constexpr float kSlashScale = 40;

}  // namespace

void FlyMachine::Describe(Fields& fields) {
  BIND(fields, machine, gunHull, trans_fire, trans_fireslash, ps_flame, speed);
}

void FlyMachine::FixedUpdate() {
  const Ref<Player> player = Player::Existing();
  if (!player) return;
  // Covers a share of the remaining gap, so it trails softly: at speed 3 a step of 0.02 s closes 6
  // percent of it.
  node->SetPosition(glm::mix(node->Position(), player->node->Position() + kStation, Time::Delta() * speed));
  node->TurnSelf(kTurnPerStep);
  // Set again after each turn, because the machine hangs from the spinning node and would spin
  // with it.
  machine->SetEuler(kMachineAngles);
}

void FlyMachine::OpenFire(const WeaponData& row, const BagItem& item) {
  const float uavDamage = Medium().TalentFactor(TalentType::UAV);
  const float perSecond = ItemDamage(row, item.Level, item.CostGold, true);
  const bool burns = row.Type == weapon::kFlameDrone;
  // The two are worked out in their own order, which can tell at the last bit.
  const float damage = std::floor(burns ? row.Interval * perSecond * uavDamage : perSecond * uavDamage * row.Interval);
  gunHull->SetActive(!burns);
  ps_flame->node->SetActive(burns);
  StartRoutine(burns ? KeepBurning(row.Interval, damage) : KeepShooting(&row, damage));
}

void FlyMachine::CeaseFire() {
  StopAllRoutines();
  ps_flame->ShutOff();
}

Routine FlyMachine::KeepShooting(const WeaponData* row, float damage) {
  Volley volley{.rate = row->Interval, .angle = row->Angle, .shot = ShotInfo::Of(*row, damage)};
  volley.shot.isSmall = true;
  for (Cadence cadence;;) {
    // Asked at each beat, so the drone holds fire while the player does not allow it, yet the
    // cadence runs on.
    if (const Ref<Player> player = Player::Existing(); player && player->CanUavAtk) {
      Sound().PlayOneShot("JiQiang", kVolume);
      FlashSlash(trans_fireslash, kSlashScale);
      FireRealBullet(*this, trans_fire, volley);
    }
    co_await cadence.Next(volley.rate);
  }
}

Routine FlyMachine::KeepBurning(float interval, float damage) {
  for (Cadence cadence;;) {
    // Called whether or not the flame is lit; the area itself ignores ticks until it is armed.
    ps_flame->Damage(damage, false);
    co_await cadence.Next(interval);
  }
}

}  // namespace game
