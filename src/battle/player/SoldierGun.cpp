/*
 * Puts a gun in the soldier's hands and fires it in the way of its kind. SetWeaponCurrent settles
 * the damage of a shot and either shows the model at once or plays the swap. Fire then picks
 * bullets, ray, bolt or flame by the gun's type, and closes each shot with the same flash and
 * sound.
 */
#include "battle/player/SoldierGun.h"

#include "battle/enemies/Enemy_Base.h"
#include "battle/flow/WaveManager.h"
#include "battle/player/ChainBolt.h"
#include "battle/player/FireArea.h"
#include "battle/player/Volley.h"
#include "core/manager/Manager_Medium.h"
#include "engine/animation/Animator.h"

namespace game {

REGISTER_COMPONENT(SoldierGun);

namespace {

// The swap runs on real time, as it is made in slow motion; the legs are slowed to match the road.
constexpr float kSwapPace = 0.12f;
constexpr float kSwapCueSeconds = 0.1f;
constexpr float kSwapModelSeconds = 0.3333f;
constexpr float kSwapSeconds = 1.5f;

/// How far a bolt that meets nobody flies, and how long it lingers there.
constexpr float kStrayReach = 40;
constexpr float kStraySeconds = 0.5f;

}  // namespace

void SoldierGun::SetWeaponCurrent(const WeaponData& weapon, int lv, int costGold) {
  // Must be read before Equip, which sets `weapon_current`.
  const bool isFirst = weapon_current == nullptr;
  Equip(weapon);
  // The interval evens out fast and slow guns: an item damage of 200 at 0.1 seconds gives 20 a
  // shot, and at 0.5 seconds 100.
  fireDamage = ItemDamage(weapon, lv, costGold, false) * weapon.Interval;
  animator->SetFlag("RPG", weapon.Type == weapon::kRocketLauncher);
  animator->SetFlag("HMG", weapon.Type == weapon::kHeavyMachineGun);
  if (isFirst) {
    ShowGun();
  } else {
    PlaySwap();
  }
}

// The three waits all count from the same moment, so the new model appears a third of a second in.
// The damage and the rate of fire have changed already.
void SoldierGun::PlaySwap() {
  animator->SetFlag("CutGun", true);
  animator->SetFloat("Speed", kSwapPace);
  animator->realTime = true;
  After(RealSeconds(kSwapCueSeconds), [this] { animator->SetFlag("CutGun", false); });
  After(RealSeconds(kSwapModelSeconds), [this] { ShowGun(); });
  After(RealSeconds(kSwapSeconds), [this] {
    animator->SetFloat("Speed", kWalkingPace);
    animator->realTime = false;
  });
}

void SoldierGun::Fire() {
  if (ShootsBullets() || Type() == weapon::kRocketLauncher) {
    FireVolley();
  } else if (Type() == weapon::kLaserGun) {
    LightFire(trans_fire->Position(), trans_fire->Forward(), fireDamage, weapon_current->Distance);
  } else if (Type() == weapon::kStunGun) {
    FireBolt();
  } else if (Type() == weapon::kFlamethrower) {
    const CritRoll tick = RollCrit(fireDamage);
    fireArea->Damage(tick.damage, tick.isCrit);
  }
  FlashMuzzle();
  Sound().Fire(FireName);
}

void SoldierGun::FireVolley() {
  FireRealBullet(*this, trans_fire,
                 {.bullet = Type() == weapon::kRocketLauncher ? "rocketbullet" : "humanbullet",
                  .num = weapon_current->Num,
                  .rate = fireRate,
                  .angle = weapon_current->Angle,
                  .shot = MakeShot(fireDamage)});
}

void SoldierGun::FireBolt() const {
  const Vec3 muzzle = trans_fire->Position();
  // The ray decides only whether the bolt strikes and where its chain begins; the bolt itself is
  // drawn from `trans_fire`.
  const std::vector<TargetHit> ahead =
      TargetsOnRay(trans_playFireeffect->Position(), trans_fire->Forward(), weapon_current->Distance);
  if (ahead.empty()) {
    Vec3 end = node->Position() + node->Forward() * kStrayReach;
    // Levelled with the muzzle, so that a stray bolt flies flat.
    end.y = muzzle.y;
    return thunder->Stray(muzzle, end, kStraySeconds);
  }

  std::vector<Ref<Target>> living;
  for (const Ref<Enemy_Base>& enemy : WaveManager::Instance()->LiveEnemys) {
    if (!enemy->IsDead()) living.emplace_back(enemy);
  }
  // The chain is chosen from all the living enemies, not just those on the ray, starting from the
  // nearest target hit. The list is not empty here, as the stray bolt has returned already.
  thunder->Init(ChainBolt::Choose(std::move(living), ahead.front().target.Get()->node->Position()), muzzle, fireDamage);
}

}  // namespace game
