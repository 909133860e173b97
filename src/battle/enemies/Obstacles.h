#pragma once

#include "battle/enemies/Enemy_Base.h"

// Things that take shots as enemies do, but have no state machine and no bar, and are not among the live enemies.
namespace game {

/// Rings under each hit, until it shatters.
class Enemy_Breakable : public Enemy_Base {
 public:
  /// Makes it whole.
  void InitHp(int value);

  void LoseHp(int value, bool isCrit, bool isSlowDown) override;
  void Die() override;
  void ContactEntered(Collider&) override {}
};

/// What a shield walker carries.
class Enemy_Shield final : public Enemy_Breakable {
 public:
  void Die() override;
};

/// What a blue special zombie leaves in the way. Once broken it stays, unseen, until its time on the road is up.
class Enemy_IceWall final : public Enemy_Breakable {
 public:
  void Enabled() override { InitHp(formulas::IceWallHp(BattleToughness())); }
};

/// A barrel at the roadside, which blasts the enemies around it when it is shot.
class Enemy_Explosive final : public Enemy_Base {
 public:
  void InitProp(const ZombieData* data, const SpecialZB* skill) override;
  void InitFSM(bool) override {}
  void LoseHp(int value, bool isCrit, bool isSlowDown) override;
  void Die() override;
  void PlayEffect() override;
  void Explode() override;
  bool IsDead() const override { return _hasExploded; }

  void Start() override;
  void Update() override;
  void ContactEntered(Collider& other) override;

 private:
  float _speed = 0;
  /// Its hit points cannot tell: an easy battle's barrels begin with none.
  bool _hasExploded = false;
};

}  // namespace game
