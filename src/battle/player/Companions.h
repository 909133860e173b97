#pragma once

#include "core/framework/Behaviour.h"

namespace game {

class FlyMachine;

/// Brings the soldier's dog and the drones that he has equipped into the battle, and takes them with him when he goes.
class Companions final : public Behaviour {
 public:
  /// The drones of the two slots; absent where a slot holds none.
  Ref<FlyMachine> fly1, fly2;

  /// The second drone comes a little after the first, so that they circle on opposite sides.
  void Summon();
  void CeaseFire() const;

  void Describe(Fields& fields) override;
  /// The drones do not fight on for a soldier who has given up.
  void Disabled() override { CeaseFire(); }
  void Destroyed() override;

 private:
  Ref<FlyMachine> LaunchDrone(int place) const;

  Template prefab_dog;
  Template prefab_flymachine;
  Ref<Node> _dog;
};

}  // namespace game
