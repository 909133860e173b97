/*
 * Lightning that runs along a chain of targets and strikes each as it gets there. Init and Stray
 * both begin with Ignite, which resets the node and its trail; Init then starts the routine that
 * moves the bolt, while Stray just darts to a point. Subclasses supply Strike, and may use
 * Stepping to follow the whole chain as it moves.
 */
#include "battle/player/ChainBolt.h"

#include <algorithm>

#include "battle/Pooled.h"
#include "battle/player/Volley.h"
#include "engine/effects/Ribbons.h"
#include "engine/tween/Tween.h"

namespace game {

REGISTER_COMPONENT(ThunderBullet);

namespace {

/// In physics steps, which keep to their 0.02 s whatever the frame rate.
constexpr int kStepsPerHop = 4;
constexpr int kFlickerSteps = 35;
constexpr float kFlickerShift = 0.125f;
constexpr float kDartSeconds = 0.1f;
constexpr float kFadeSeconds = 0.45f;

}  // namespace

std::vector<Ref<Target>> ChainBolt::Choose(std::vector<Ref<Target>> candidates, Vec3 struck) {
  // A short list comes back in the order it was given, not sorted by distance.
  if (candidates.size() <= kMostTargets) return candidates;
  std::ranges::stable_sort(candidates, {},
                           [=](const Ref<Target>& target) { return SqrLength(target->node->Position() - struck); });
  candidates.resize(kMostTargets);
  return candidates;
}

void ChainBolt::Init(const std::vector<Ref<Target>>& targets, Vec3 firePos, float baseDamage) {
  Ignite(firePos);
  StartRoutine(AutoTraceEnemy(std::vector<Mark>(targets.begin(), targets.end()), firePos, baseDamage));
}

void ChainBolt::Stray(Vec3 firePos, Vec3 end, float lingerSeconds) {
  Ignite(firePos);
  tween::Move(node, end, kDartSeconds).Linear();
  After(Seconds(kDartSeconds + lingerSeconds), [this] { node->SetActive(false); });
}

void ChainBolt::Ignite(Vec3 firePos) {
  node->SetActive(false);
  // A dart left over from Stray would otherwise go on pulling the node away from its new course.
  tween::Kill(node);
  node->SetPosition(firePos);
  node->SetActive(true);
  const Ref<TrailRenderer> trail = node->Get<TrailRenderer>();
  // Cleared after the move, so that no streak is drawn from the old place to the muzzle.
  trail->Clear();
  StartRoutine(SetMaterilAnimation(trail));
}

Routine ChainBolt::AutoTraceEnemy(std::vector<Mark> chain, Vec3 firePos, float baseDamage) {
  // A target that has gone leaves its stop where it was last seen.
  std::vector<Vec3> stops(chain.size(), firePos);
  // A hop takes 4 steps of 0.02 s, so five targets are run through in 0.4 s. With no targets the
  // loop is skipped and the bolt just fades.
  for (std::size_t hop = 0; hop < chain.size(); ++hop) {
    for (int step = 1; step <= kStepsPerHop; ++step) {
      co_await PhysicsStep();
      // The stops already passed are refreshed too, since Stepping is given the entire chain.
      // Heights are levelled to the muzzle's.
      for (std::size_t i = 0; i < chain.size(); ++i) {
        if (const Ref<Target> target = chain[i].Get()) stops[i] = target->node->Position();
        stops[i].y = firePos.y;
      }
      Stepping(stops);
      const float progress = static_cast<float>(step) / kStepsPerHop;
      node->SetPosition(glm::mix(hop == 0 ? firePos : stops[hop - 1], stops[hop], progress));
    }
    if (const Ref<Target> target = chain[hop].Get()) Strike(*target, static_cast<int>(hop), stops[hop], baseDamage);
  }
  co_await Seconds(kFadeSeconds);
  node->SetActive(false);
}

Routine ChainBolt::SetMaterilAnimation(Ref<TrailRenderer> trail) {
  // 35 steps of 0.02 s make the flicker last 0.7 s.
  for (int step = 0; step < kFlickerSteps; ++step) {
    co_await PhysicsStep();
    trail->textureOffset.y += kFlickerShift;
  }
}

void ThunderBullet::Strike(Target& target, int /*index*/, Vec3 at, float baseDamage) {
  target.TakeHit(RollCrit(baseDamage).damage, false);
  const Ref<Node> sparks = PlaceEffect("thunderhit", at, kNoRotation, 1, "ThunderHit");
  // On the dead the sparks stay where they were placed, not tied to a body that may be taken away.
  if (target.IsDead()) return;
  // On the living it rides along, at the muzzle's height above their feet.
  sparks->SetParent(target.node);
  sparks->SetLocalPosition({0, at.y, 0});
}

}  // namespace game
