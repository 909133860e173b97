#pragma once

#include <vector>

#include "core/data/Enums.h"
#include "core/framework/MonoSingleton.h"

namespace engine {
class Animator;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace game {

class AutoWeapon;
class Companions;
class ShoulderGuns;
class SoldierGun;
class Vehicle;
struct WeaponData;

/// The fighter of one battle: the soldier on foot, or an armed vehicle. It keeps the hit points, moves, and wins at the
/// door. The shooting is done by the components beside it: SoldierGun, ShoulderGuns and Companions for the soldier,
/// Vehicle for the vehicle.
class Player final : public MonoSingleton<Player> {
 public:
  int maxHp = 0;
  int HP = 0;
  bool isCar = false;
  /// May move and fire.
  bool canMove = false;
  bool IsInvincible = false;
  /// The missile strike is under way, during which nothing hurts.
  bool IsUsingSkill = false;
  /// The seconds of invincibility after a hit.
  float InvincibleTime = 1;
  /// Kept by the slow traps: how many of them the player stands in.
  int SlowTrapCount = 0;
  /// Something stands straight ahead, so the automatic guns may fire.
  bool CanUavAtk = false;
  /// The coins that lie on the road.
  std::vector<Ref<Node>> cashes;
  /// Null until a gun is set, and on the vehicle.
  const WeaponData* weapon_current = nullptr;
  /// For the battle panel to play when a drop box is collected.
  Ref<ParticleSystem> ps_getbox;

  /// Sets the fighter up for the battle and walks it in, to a little beyond `endZ`. `maxHp` gives way to the fighter's
  /// own maximum.
  void Init(float endZ, int maxHp, bool isCar, eCarType carType);
  /// One step of a drag, along the fighter's own axes.
  void Move(Vec3 endPos);

  void HPDown(int value, DamageType damageType);
  void AddHp(int value);
  /// Takes up a raised maximum.
  void UpdateHP();
  /// Gets up again after a revive, and wins if he fell at the door.
  void DieButContinue();

  /// Puts a gun in the soldier's hands; `lv` and `costGold` are its item's.
  void SetWeaponCurrent(const WeaponData& weapon, int lv, int costGold);
  void StartFire();
  void StopFire();
  /// One shot of the vehicle's, whatever its trigger does.
  void CarBullet();
  /// A pick-up or a trap gives the soldier a buff, or takes it away. The vehicle takes none.
  void GetBuff(BuffType buffType, bool state);

  /// Shows the effect of that kind of damage on `tr` for a second. Normal damage has none.
  void PlaySpecialEff(DamageType tp, AnyNode tr, Vec3 Localpos) const;

  void Describe(Fields& fields) override;
  void Created() override;
  void Update() override;
  void ContactEntered(Collider& other) override;

 private:
  int SoldierMaxHp() const;
  void InitHp();
  void FinishEntrance();
  void ShowHp() const;
  void BecomeInvincible();
  Routine StayInvincible();
  void Die();
  void Win();

  std::vector<Template> hurtEffects;
  Ref<ParticleSystem> ps_invincible;
  Ref<Node> go_hp;
  Ref<SpriteRenderer> sr_hpvalue;

  /// The soldier's gun or the vehicle, whichever there is.
  Ref<AutoWeapon> _weapon;
  Ref<Vehicle> _vehicle;
  Ref<SoldierGun> _gun;
  Ref<ShoulderGuns> _shoulders;
  Ref<Companions> _companions;
  Ref<Animator> animator;

  bool isDie = false;
  bool _hasReachedDoor = false;
  /// A factor on the damage taken.
  float _defence = 1;
  /// Seconds until the next look ahead.
  float _rayInternal = 0.1f;
};

}  // namespace game
