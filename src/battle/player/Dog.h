#pragma once

#include <string>

#include "core/framework/Behaviour.h"

namespace engine {
class Animator;
}

namespace game {

/// The soldier's dog. It runs in behind him, fetches the coins that lie near him, and after a win follows him through
/// the door.
class Dog final : public Behaviour {
 public:
  /// The coin that it is after, if any.
  Ref<Node> currentCash;

  void Created() override;
  void FixedUpdate() override;

 private:
  void FollowIntoDoor();
  void ChooseCash();
  void AimAtCash();
  void Fetch();
  /// With nothing to fetch: trots up to its line from behind, or rests until the road has carried it back there.
  void TrotUp();
  void Rest();

  /// Moves by that velocity over the ground, which itself is moving.
  void Run(Vec3 velocity) const;
  void TurnTowards(Quat rotation) const;
  /// Moves a float of the animator towards `target`, and answers whether it has come down to it.
  bool Blend(const std::string& parameter, float target, float rate) const;

  Ref<Animator> animator;
  Ref<Node> player;
  /// The road's.
  float baseSpeed = 0;
  /// It has run in.
  bool isStart = false;
  /// What it did in the step before: fetch, or rest.
  bool isCatch = false;
  bool isWait = false;
  Quat nextQuaternion{kNoRotation};
  float nextHorizontal = 0;
  float nextVertical = 0;
};

/// Marks the dog's reach; the coins do the catching.
class DogCatchArea final : public Behaviour {};

}  // namespace game
