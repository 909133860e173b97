#pragma once

#include "battle/player/ChainBolt.h"
#include "battle/player/FireArea.h"
#include "battle/player/Projectile.h"

namespace engine {
class ParticleSystem;
}

// What the range's gunner fires. They fly and hit like those of a battle, but are silent, are never critical, keep
// their damage unrounded and stay out of the object pool.
namespace game {

/// A bullet, which its gunner uses again, or a rocket, which is destroyed after its one flight.
class TestBullet final : public Projectile {
 public:
  /// Arms a bullet that has just been put at the muzzle, and sends it off.
  void InitBullet(const ShotInfo& shot);

  void Describe(Fields& fields) override;

 private:
  void Explode(Vec3 point, const ShotInfo& shot) override;
  void Arrive() override;

  /// The blast, a TestRocketExplod. Only a rocket needs one.
  Template bomb;
  bool willBomb = false;
};

/// A rocket's blast. It hurts each dummy that its collider comes to touch, the one that was struck included.
class TestRocketExplod final : public Behaviour {
 public:
  float socketdamage = 0;

  void ContactEntered(Collider& other) override;
};

/// The stun gun's bolt.
class TestThunderBullet final : public ChainBolt {
 public:
  /// `hitEffects` holds the sparks for each place in the chain, so at least as many as there are targets.
  void Init(const std::vector<Ref<Target>>& targets, Vec3 firePos, float baseDamage,
            std::vector<Ref<ParticleSystem>> hitEffects);

 private:
  void Stepping(const std::vector<Vec3>& stops) override;
  void Strike(Target& target, int index, Vec3 at, float baseDamage) override;

  std::vector<Ref<ParticleSystem>> hits;
};

/// The flame thrower's reach. The rounding of a tick is up to its target, so this is just the soldier's.
class TestFireArea final : public FireArea {};

}  // namespace game
