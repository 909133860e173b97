#pragma once

#include <vector>

#include "battle/player/HandGun.h"

namespace engine {
class LineRenderer;
}

namespace game {

/// The gunner of the firing range: the soldier's gun without the battle around it. Once started it fires for good,
/// without sound or critical hits, and shows its aim with a green line.
class TestPlayer final : public HandGun {
 public:
  /// The bullets it makes before it begins to use them again, oldest first.
  static constexpr std::size_t kRingSize = 100;

  /// Once, before the first gun is equipped.
  void Init();
  /// Changes guns at once. The damage is the range's own formula of `lv` and `order`.
  void SetWeaponCurrent(const WeaponData& weapon, int lv, int order);

  void Describe(Fields& fields) override;
  /// There is no finger on this trigger, so a measurement outlasts a look at another window.
  void AppPaused(bool /*paused*/) override {}

 private:
  void Fire() override;
  void FirePellets(const ShotInfo& shot);
  void FireBolt(float damage) const;
  Ref<Node> NextBullet();
  Routine ShowFireLine() const;

  /// The share by which every shot's damage is raised.
  float buff_updamage = 0;
  Template prefab_bullet, prefab_rocket, prefab_thunderhit;
  /// Where the aim line starts; it carries the line.
  Ref<Node> trans_muzzle;
  /// Holds the bullets. Made at Init if the scene gives none.
  Ref<Node> bulletParent;

  /// Of one pellet or tick.
  float fireDamage = 0;
  Ref<LineRenderer> muzzleLine;
  std::vector<Ref<Node>> bulletPool;
  std::size_t bulletIndex = 0;
  std::vector<Ref<ParticleSystem>> ps_thunderhits;
};

}  // namespace game
