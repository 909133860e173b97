#pragma once

#include "battle/player/HandGun.h"

namespace game {

/// The soldier's gun in a battle. Its damage comes from the item, the talents and the buffs; its shots can be critical,
/// and are heard.
class SoldierGun final : public HandGun {
 public:
  /// The damage is fixed here, so a later buff counts from the next change of guns. Every gun but the first is swapped
  /// in over the shoulder.
  void SetWeaponCurrent(const WeaponData& weapon, int lv, int costGold);

 private:
  void PlaySwap();
  void Fire() override;
  void FireVolley();
  void FireBolt() const;

  /// Of one pellet or tick.
  float fireDamage = 0;
};

}  // namespace game
