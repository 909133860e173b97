#pragma once

#include <vector>

#include "battle/Target.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// The reach of a flame thrower. It keeps a list of the targets inside its collider, and burns them when told to.
class FireArea : public Behaviour {
 public:
  /// One tick, for each target in the order they came in.
  virtual void Damage(float damage, bool willCrit);

  void ContactEntered(Collider& other) override;
  void ContactLeft(Collider& other) override;

 protected:
  bool IsEmpty() const { return enemys.empty(); }

 private:
  /// Forgets the dead and those taken off the road, who leave without a word.
  void Prune();

  std::vector<Mark> enemys;
};

/// The flame of a shoulder gun or a drone. It lights by itself when an enemy comes in, hurts once it has had a moment
/// to reach out, and goes out when nobody is left.
class ShoulderFireAuto final : public FireArea {
 public:
  void Damage(float damage, bool willCrit) override;
  /// Puts it out for good: nobody is going to tend it, so it must not light again.
  void ShutOff();

  void Describe(Fields& fields) override;
  void ContactEntered(Collider& other) override;

 private:
  void PutOut();

  Ref<ParticleSystem> fireps;
  bool hasFire = false;
  bool canDamage = false;
};

}  // namespace game
