#include "battle/player/Projectile.h"

#include <utility>

#include "battle/Pooled.h"
#include "core/data/Rows.h"
#include "engine/effects/Ribbons.h"
#include "engine/physics/Rays.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"

namespace game {
namespace {

/// A hit that is due sooner than this is dealt at once.
constexpr float kShortestWait = 0.02f;
/// How long a spent bullet stays, for its trail to fade.
constexpr float kLingerSeconds = 0.6f;
constexpr float kSparkSeconds = 0.3f;

}  // namespace

std::vector<TargetHit> TargetsOnRay(Vec3 origin, Vec3 direction, float length) {
  std::vector<TargetHit> hits;
  for (const RayHit& hit : RaycastAll(origin, direction, length)) {
    if (const Ref<Target> target = Target::Of(*hit.collider)) hits.push_back({Mark(target), hit.point, hit.distance});
  }
  return hits;
}

void BurnRay(Vec3 origin, Vec3 direction, float length, float damage) {
  for (const TargetHit& hit : TargetsOnRay(origin, direction, length)) {
    if (const Ref<Target> target = hit.target.Get()) target->TakeHit(damage, false);
  }
}

ShotInfo ShotInfo::Of(const WeaponData& weapon, float damage) {
  return {
      .damage = damage, .range = weapon.Distance, .flyTime = weapon.BulletSpeed, .tailDistance = weapon.TailDistance};
}

void Projectile::Describe(Fields& fields) { BIND_OPTIONAL(fields, trailRenderer, sparks, head); }

void Projectile::Launch(const ShotInfo& shot) {
  if (trailRenderer) trailRenderer->time = shot.tailDistance;
  if (head) head->SetActive(true);
  tween::Kill(node);
  RestartRoutine("Fly", Fly(shot));
}

Routine Projectile::Fly(ShotInfo shot) {
  // The flight takes its first step in this very frame, so it ends a frame sooner than it began.
  const double launched = Time::Now() - Time::Delta();
  const std::vector<TargetHit> hits = TargetsOnRay(node->Position(), node->Forward(), shot.range);
  const Tween flight = tween::Move(node, node->Position() + node->Forward() * shot.range, shot.flyTime).Linear();

  // Each victim is reached that much after the one before; those close behind it are hurt in the same breath.
  const float speed = shot.range / shot.flyTime;
  float reached = 0;
  for (const TargetHit& hit : hits) {
    const float wait = (hit.distance - std::exchange(reached, hit.distance)) / speed;
    if (wait > kShortestWait) co_await Seconds(wait);
    if (const Ref<Target> target = hit.target.Get()) target->TakeHit(shot.damage, shot.canCrit);
    if (sparks) PlacePooled(sparks, hit.point, kNoRotation, kSparkSeconds);
    if (shot.canPierce && !shot.willBomb) continue;

    flight.Kill();
    if (shot.willBomb) co_return Explode(hit.point, shot);
    // A frame carries a bullet several steps, so it is put where it struck for its trail to end there.
    node->SetPosition(hit.point);
    if (head) head->SetActive(false);
    co_await Seconds(kLingerSeconds);
    co_return node->SetActive(false);
  }

  co_await Seconds(launched + shot.flyTime - Time::Now());
  Arrive();
}

}  // namespace game
