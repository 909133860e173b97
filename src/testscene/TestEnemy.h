#pragma once

#include "battle/Target.h"

namespace game {

class TestDamage;

/// A dummy on the firing range. It has no hit points and never falls; all that hits it goes to the range's meters.
class TestEnemy final : public Target {
 public:
  void LoseHp(float damage, bool willCrit);

  void TakeHit(float damage, bool isCrit) override { LoseHp(damage, isCrit); }
  void Start() override;

 private:
  Ref<TestDamage> test;
};

}  // namespace game
