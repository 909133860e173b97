#pragma once

#include <optional>
#include <string>
#include <vector>

#include "battle/Target.h"
#include "battle/enemies/EnemyFormulas.h"
#include "battle/enemies/states/StateIds.h"
#include "core/data/Enums.h"
#include "core/data/LevelAssets.h"
#include "core/framework/Behaviour.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Signal.h"
#include "engine/tween/Tween.h"

namespace engine {
class ModelRenderer;
class ParticleSystem;
struct Material;
}  // namespace engine

namespace game {

class FSM_Base;
class HpFollow;
struct EnemyKind;
struct ZombieData;

/// Sits on a further collider of an enemy, such as its fists, and passes the contacts on to it.
class ArmsTrigger final : public Behaviour {
 public:
  Signal<Collider&> TriggerEnter;

  void ContactEntered(Collider& other) override { TriggerEnter(other); }
};

/// Whatever the player can shoot: every kind of enemy, and the shields, ice walls and barrels. It owns the hit points,
/// speeds and ranges, takes all damage through LoseHp, and runs the death. Enemies are pooled, so one object lives many
/// lives, each of which begins with InitProp, InitFSM and FSM->SetDefaultState.
class Enemy_Base : public Target {
 public:
  /// Above the enemy, for its bar and its damage numbers.
  Ref<Node> HpPoint;
  /// Attached by the battle panel when it hears of a new enemy.
  Ref<HpFollow> HpSlider;
  Ref<FSM_Base> FSM;
  eZombieType ZombieType = eZombieType::Walker;

  int MaxHp = 0;
  /// Dead at 0 or below.
  int NowHp = 0;
  /// What touching the player deals.
  int Damage = 0;
  /// Both squared.
  float ViewRange = 0;
  float AtkRange = 0;

  /// Speeds include the road's own, so at IdleSpeed an enemy stands still on the ground.
  float IdleSpeed = 0;
  float WalkSpeed = 0;
  float RunSpeed = 0;
  float NowSpeed = 0;
  /// Stopped short by a hit.
  bool IsAtced = false;
  /// Where a leap is aimed, and which way that lay; both zero without an aim.
  Vec3 TargetPos{0};
  Vec3 TargetDir{0};

  /// The speed of a retreat, as a multiple of WalkSpeed.
  float 退后速度 = 1;
  /// A factor on the speed of a leap.
  float 冲击速度 = 1;
  /// The speed of the clips of a retreat and a patrol.
  float 动画速度 = 1;
  /// Attacks without turning to the player.
  bool NotLookPlayer = false;

  /// Begins a life. Only a barrel does without `data`; `skill`, which may be null, makes a special zombie.
  virtual void InitProp(const ZombieData* data, const SpecialZB* skill);
  /// `isNew`: this is the object's first life.
  virtual void InitFSM(bool isNew);
  /// The one way to hurt an enemy. `isSlowDown` stops it short for a moment.
  virtual void LoseHp(int value, bool isCrit, bool isSlowDown);
  /// Blasts itself and the enemies around it.
  virtual void Explode();
  /// For the die state to call.
  virtual void Die();
  /// The gore and the blood of a death.
  virtual void PlayEffect();
  /// One of the kind's clips for that purpose; empty if it has none.
  virtual std::string GetAniName(eAnimationTp aniType);

  void TakeHit(float damage, bool isCrit) final { LoseHp(RoundToInt(damage), isCrit, true); }
  bool IsDead() const override { return NowHp <= 0; }
  int Life() const final { return _life; }

  void Describe(Fields& fields) override;
  void Created() override;
  void ContactEntered(Collider& other) override;
  void ClipEvent(std::string_view name) override;
  void LateUpdate() override;
  void Disabled() override;

 protected:
  /// `kind` must outlive the enemy. What has none is no more than a target.
  explicit Enemy_Base(const EnemyKind* kind = nullptr) : _kind(kind) {}

  /// Of the battle that is being fought.
  static formulas::Toughness BattleToughness();

  /// From its spawn until the wave manager takes it off the road, dead or alive.
  bool IsInPlay() const;
  /// The moment of the attack clip at which the blow falls or the shot leaves.
  virtual void PlayAtk() {}
  /// The blow of the heavy ones, which cracks the road before them.
  void SlamGround();
  /// What the kind adds to a death, before the kill is announced.
  virtual void AfterDeath() {}
  /// Goes without a death or a reward.
  virtual void LeaveRoad();

  /// Full health, and no damage waiting to be shown.
  void SetHp(int hp);
  /// Adds a hit to this frame's damage number.
  void CountHit(int value, bool isCrit);
  /// Switches the enemy's own colliders and renderers, but not those of the effects that cling to it.
  void ShowBody(bool show);
  /// Gives the rim of light of that colour; an empty text takes it away.
  void SetSpecialZombie(const std::string& tp);
  /// Notes the material that a hit flash returns to.
  void SetRender();
  /// The hit flash.
  void Splash();

  Ref<ModelRenderer> Render;
  std::string DieEffName = "EnemyDie";
  /// What this life's death sets off.
  Signal<> WhenDie;
  /// Squared.
  float _explodeRange = 0;

 private:
  void InitSpeeds(const ZombieData& data);
  void InitSkill(const SpecialZB* skill);
  void BuildMachine();
  void StopShort();
  Routine ChangeSpeed();
  Routine HitSplash();
  void ArmTrigger(Collider& other) { ContactEntered(other); }

  void ShowHurtEffect(DamageType type);
  void MaybeDropBox();
  void ShowBox(bool isElite);
  void DropCoin();
  /// Leaves a special zombie's trap.
  void Drop();
  void CollectBornEff();

  /// The mark of a special zombie.
  Ref<Node> ExplodeNode;
  /// The look of a hit, if it is not to be the common flash.
  Asset<Material> SplashMat;
  std::vector<Ref<ArmsTrigger>> ArmCollider;
  /// The effects that go with an attack. Each plays at the clip event that bears its name.
  std::vector<Ref<ParticleSystem>> cues;

  const EnemyKind* _kind;
  std::vector<Ref<Component>> _body;
  int _life = 0;
  std::optional<SpecialZB> SkillInfo;
  /// The trap that goes with a special zombie while it lives.
  Ref<Node> _bornTrap;
  float _dieEffScale = 1;
  bool _isCauseDamage = false;

  int _lostHpValue = 0;
  bool _isCrit = false;
  Asset<Material> _oldMat;
  RoutineHandle _hitSplash;
  /// The latest hit stop, running or not, and the speed that it interrupted.
  std::optional<RoutineHandle> _ResetSpeed;
  float _LastSpeed = 0;
  Tween _cameraTw;
};

/// A boss. It holds the door back for as long as it is on the road, and survives touching the player.
class Enemy_Elite_Base : public Enemy_Base {
 public:
  void ContactEntered(Collider& other) override;

 protected:
  using Enemy_Base::Enemy_Base;

  void AfterDeath() override;
  void LeaveRoad() override;
};

}  // namespace game
