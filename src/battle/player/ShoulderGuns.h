#pragma once

#include <vector>

#include "core/data/Enums.h"
#include "core/framework/Behaviour.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class ShoulderFireAuto;

/// The mounts on the soldier's shoulders. Each takes the gun of one pick-up, which then fires by itself for the rest of
/// the battle.
class ShoulderGuns final : public Behaviour {
 public:
  static bool IsShoulderBuff(BuffType type) { return type >= BuffType::ShoulderF && type <= BuffType::ShoulderR; }

  /// Puts a gun of that kind on the next mount. False if none is free.
  bool Mount(BuffType kind);
  /// The guns' damage follows the level of the gun in hand.
  void SetLevel(int lv);
  void CeaseFire();

  void Describe(Fields& fields) override;

 private:
  Routine KeepFiring(BuffType kind, int mount);
  void Fire(BuffType kind, int mount);

  // By mount. The first child of a fire point is its muzzle's flare.
  std::vector<Ref<Node>> go_shoulders;
  std::vector<Ref<Node>> trans_shoulderFire;
  std::vector<Ref<ParticleSystem>> ps_shoulderLights;
  std::vector<Ref<ShoulderFireAuto>> ps_shoulderFlames;

  /// The shoulder buffs received, including those that found no mount.
  int shoulderNum = 0;
  /// What a gun deals in a second, and what one of the shotgun's pellets does.
  float _damagePerSecond = 0;
  float _pelletDamagePerSecond = 0;
};

}  // namespace game
