#pragma once

#include "core/framework/Behaviour.h"

namespace game {

class ShoulderFireAuto;
struct BagItem;
struct WeaponData;

/// A drone, with a gun or a flamer. Its node follows the soldier and spins; the machine hangs off to one side of it,
/// and so circles him while it keeps facing up the road.
class FlyMachine final : public Behaviour {
 public:
  /// Becomes the drone of that item, whose level and gold fix its damage.
  void OpenFire(const WeaponData& row, const BagItem& item);
  void CeaseFire();

  void Describe(Fields& fields) override;
  void FixedUpdate() override;

 private:
  Routine KeepShooting(const WeaponData* row, float damage);
  Routine KeepBurning(float interval, float damage);

  Ref<Node> machine;
  /// The gun drone's hull. The flame drone's hangs under `ps_flame`.
  Ref<Node> gunHull;
  Ref<Node> trans_fire;
  Ref<Node> trans_fireslash;
  Ref<ShoulderFireAuto> ps_flame;
  /// The share of the way to the soldier that it covers in a second, at the start.
  float speed = 0;
};

}  // namespace game
