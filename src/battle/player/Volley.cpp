/*
 * Rolls criticals, spreads and times the pellets of a volley, and arms the pooled bullets.
 * FireRealBullet settles each pellet's direction and damage when the trigger is pulled, then hands
 * the launch to AfterPelletDelay, which runs it at once or later. InitBullet sends the bullet off
 * with its finished ShotInfo, and Explode passes the damage on to a blast. LightFire uses no
 * bullets and burns along a line instead.
 */
#include "battle/player/Volley.h"

#include "battle/Pooled.h"
#include "battle/player/AutoMove.h"
#include "battle/player/Player.h"
#include "core/framework/ObjectPool.h"
#include "core/framework/ResourceMananger.h"
#include "core/manager/Manager_Medium.h"
#include "engine/effects/Ribbons.h"
#include "engine/render/Camera.h"

namespace game {

REGISTER_COMPONENT(Bullet);

namespace {

/// Up to this spread, pellets leave at even gaps; beyond it, at random within a share of the interval.
constexpr float kNarrowSpread = 30;
constexpr float kPelletGap = 0.02f;
constexpr float kScatterShare = 0.125f;
/// The degrees by which the aim swings outward between the screen's edges, against the pull of the perspective.
constexpr float kAimSwing = 10;

constexpr float kTrailWidth = 0.14f;
constexpr float kSmallTrailWidth = 0.06f;
constexpr float kBlastSeconds = 0.6f;

float AimCorrection() {
  // Gives 0 degrees in the middle of the screen, -5 at the left edge and 5 at the right.
  return (Camera::Main()->WorldToViewport(Player::Instance()->node->Position()).x - 0.5f) * kAimSwing;
}

}  // namespace

// Only the flag is used, so the damage of 0 and the multiplier of 1 are mere fillers.
bool GetCritResult() { return RollCrit(0, Medium().GetPlayerCurrentCrit(), 1).isCrit; }

CritRoll RollCrit(float damage) { return RollCrit(damage, Medium().GetPlayerCurrentCrit(), Medium().GetCritDamage()); }

CritRoll RollCrit(float damage, float chance, float multiplier) {
  // The comparison is strict, so a chance of 0 never succeeds.
  const bool isCrit = static_cast<float>(Chance().Range(0, 100)) < chance;
  return {isCrit ? damage * multiplier : damage, isCrit};
}

float ItemDamage(const WeaponData& weapon, int lv, int costGold, bool isUav) {
  return Medium().GetDamage(weapon.Damage, lv, costGold, weapon.IntensifyPrice, weapon.IntensifyProp, weapon.Num,
                            isUav);
}

void AfterPelletDelay(Component& shooter, int pellet, bool scattered, float rate, std::function<void()> launch) {
  // In an even volley pellet 0 leaves at once and pellet 3 after 0.06 seconds. Scattered at a rate
  // of 0.8, each waits up to 0.1 seconds.
  const float delay = scattered ? Chance().Range(0.0f, rate * kScatterShare) : static_cast<float>(pellet) * kPelletGap;
  if (delay > 0) {
    shooter.After(Seconds(delay), std::move(launch));
  } else {
    launch();
  }
}

void FireRealBullet(Component& shooter, const Ref<Node>& fire_trans, const Volley& volley) {
  const Template source = ResourceMananger::Instance()->GetPlayerBullet(volley.bullet);
  for (int i = 0; i < volley.num; ++i) {
    const float yaw = Chance().Range(-volley.angle / 2, volley.angle / 2) + AimCorrection();
    const CritRoll roll = RollCrit(volley.shot.damage);
    ShotInfo shot = volley.shot;
    shot.damage = roll.damage;
    shot.canCrit = roll.isCrit;

    // Captures copies, because a delayed launch runs after this function has returned. The
    // muzzle's position is read at launch, so a late pellet leaves from where the gun is by then,
    // but with the yaw rolled at the pull.
    const auto launch = [=] {
      const Ref<Node> bullet =
          ObjectPool::Instance()->CreateObject(source->name, source, fire_trans->Position(), FromEuler({0, yaw, 0}));
      bullet->Get<Bullet>()->InitBullet(shot);
    };
    AfterPelletDelay(shooter, i, volley.angle > kNarrowSpread, volley.rate, launch);
  }
}

void LightFire(Vec3 fire_pos, Vec3 player_forward, float fire_damage, float fire_distance) {
  BurnRay(fire_pos, player_forward, fire_distance, RollCrit(fire_damage).damage);
}

void Bullet::InitBullet(const ShotInfo& shot) {
  if (trailRenderer) {
    // Without this, a reused bullet would draw its ribbon from where it last flew to the muzzle.
    trailRenderer->Clear();
    trailRenderer->startWidth = shot.isSmall ? kSmallTrailWidth : kTrailWidth;
  }
  Launch(shot);
}

void Bullet::Explode(Vec3 point, const ShotInfo& shot) {
  const char* explodName = shot.isSmall ? "shoulderrocketExplod" : "rocketExplod";
  const Ref<Node> blast = PlaceEffect(explodName, point, kNoRotation, kBlastSeconds);
  blast->Get<AutoMove>()->socketdamage = RoundToInt(shot.damage);
  Sound().PlayOneShot("BigBoom");
  node->SetActive(false);
}

}  // namespace game
