#pragma once

#include <vector>

#include "battle/Target.h"

namespace engine {
class TrailRenderer;
}

namespace game {

/// The stun gun's lightning, which hops from target to target at the muzzle's height. A gunner has only one, so a new
/// shot cuts the last one short.
class ChainBolt : public Behaviour {
 public:
  static constexpr std::size_t kMostTargets = 5;

  /// The targets of a chain: all the candidates if they are few enough, else those nearest to `struck`, nearest first.
  static std::vector<Ref<Target>> Choose(std::vector<Ref<Target>> candidates, Vec3 struck);

  /// Runs from `firePos` along the targets.
  void Init(const std::vector<Ref<Target>>& targets, Vec3 firePos, float baseDamage);
  /// Having met nobody, it darts to `end` and goes out `lingerSeconds` later.
  void Stray(Vec3 firePos, Vec3 end, float lingerSeconds);

 protected:
  /// It has reached the target of that place in the chain; `at` is where.
  virtual void Strike(Target& target, int index, Vec3 at, float baseDamage) = 0;
  /// Comes before each small step along the chain, with the place of every target.
  virtual void Stepping(const std::vector<Vec3>& /*stops*/) {}

 private:
  void Ignite(Vec3 firePos);
  Routine AutoTraceEnemy(std::vector<Mark> chain, Vec3 firePos, float baseDamage);
  Routine SetMaterilAnimation(Ref<TrailRenderer> trail);
};

/// The bolt of a battle. Each hop has a critical roll of its own, which multiplies but is not shown.
class ThunderBullet final : public ChainBolt {
 private:
  void Strike(Target& target, int index, Vec3 at, float baseDamage) override;
};

}  // namespace game
