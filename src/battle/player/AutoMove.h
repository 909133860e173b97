#pragma once

#include "core/data/Enums.h"
#include "core/framework/Behaviour.h"

namespace game {

/// Lies on the road, and so travels towards the player for as long as the road does.
class RoadRider : public Behaviour {
 public:
  void Enabled() override { ReadRoadSpeed(); }
  void Start() override { ReadRoadSpeed(); }
  void Update() override;

 private:
  void ReadRoadSpeed();

  float _speed = 0;
};

/// Travels with the road and, if it has a collider, hurts each enemy that it comes to touch: a stain, a rocket's blast.
class AutoMove : public RoadRider {
 public:
  int socketdamage = 0;
  eZombieType zombieType = eZombieType::Walker;

  void Describe(Fields& fields) override;
  void ContactEntered(Collider& other) override;
};

}  // namespace game
