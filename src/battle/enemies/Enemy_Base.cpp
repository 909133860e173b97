/*
 * Runs the life of a pooled enemy up to its death: it sets the values of a new life, builds the
 * state machine from the kind's table, and takes hits and contacts. InitProp must come before
 * InitFSM, which reads the ZombieType and hit points set there. LoseHp sends an enemy without hit
 * points to the Die state, while LateUpdate shows the damage summed over the frame. IsInPlay
 * guards hits, clip events and contacts against an enemy that is already off the road.
 */
#include "battle/enemies/Enemy_Base.h"

#include "battle/Pooled.h"
#include "battle/enemies/EnemyKind.h"
#include "battle/enemies/FSM_Base.h"
#include "battle/enemies/Traps.h"
#include "battle/flow/HpFollow.h"
#include "battle/flow/UI_BattlePanel.h"
#include "battle/flow/WaveManager.h"
#include "battle/player/Player.h"
#include "core/framework/ObjectPool.h"
#include "core/framework/ResourceMananger.h"
#include "core/manager/Formulas.h"
#include "core/manager/Manager_Medium.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/ModelRenderer.h"
#include "engine/scene/Fields.h"

namespace game {

REGISTER_COMPONENT(ArmsTrigger);

namespace {

constexpr int kBirthCryOdds = 5;
// Squared, so the blast reaches about 5.5 units.
constexpr float kContactBlastRange = 30;
constexpr int kSplashFrame = 3;
constexpr float kHitStopSeconds = 0.25f;
constexpr float kSlamSeconds = 1;
constexpr float kLeaveSeconds = 0.3f;

// The four names match those in kTrapEntrances, so a new colour needs an entry in both places.
// Unknown names give white.
Color RimColor(const std::string& skillType) {
  if (skillType == "Blue") return {0, 0, 1, 1};
  if (skillType == "Red") return {1, 0, 0, 1};
  if (skillType == "Green") return {0, 1, 0, 1};
  if (skillType == "Yellow") return {1, 0.92156863f, 0.015686275f, 1};
  return kWhite;
}

}  // namespace

void Enemy_Base::Describe(Fields& fields) {
  BIND(fields, Render, HpPoint, ArmCollider, cues, 退后速度, 冲击速度, 动画速度, NotLookPlayer);
  BIND_OPTIONAL(fields, ExplodeNode, SplashMat);
}

void Enemy_Base::Created() {
  // Gathered once, inactive parts included. Traps and gore that join the enemy later are not in
  // the list, so ShowBody leaves them alone.
  for (const auto& collider : node->GetAllInChildren<Collider>(Node::Search::InactiveToo)) _body.emplace_back(collider);
  for (const auto& renderer : node->GetAllInChildren<Renderer>(Node::Search::InactiveToo)) _body.emplace_back(renderer);
  for (const Ref<ArmsTrigger>& arm : ArmCollider) arm->TriggerEnter.Add(this, &Enemy_Base::ArmTrigger);
  if (!SplashMat) SplashMat = assets::Load<Material>("Materials/HitFlash");
  SetRender();
}

void Enemy_Base::Disabled() {
  // Whatever way the enemy is switched off, the trap that follows it goes back with it.
  CollectBornEff();
  // A flash that is cut short must not become the look of the next life.
  Render->material = _oldMat;
}

// The beginning of a life.

formulas::Toughness Enemy_Base::BattleToughness() {
  return {.stage = Medium().currentSelectLevel,
          .perStage = Config().EnemyHpAddtive,
          .difficulty = WaveManager::Instance()->Diffculty,
          .stageFactor = Medium().StageDiff->EnemyHP};
}

// Needs both a kind and data, since it reads them unchecked.
void Enemy_Base::InitProp(const ZombieData* data, const SpecialZB* skill) {
  if (Chance().OneIn(kBirthCryOdds)) Sound().PlayZombieAudio(ZombieAduioType::Birth);
  ZombieType = _kind->type;
  IsAtced = false;
  _isCauseDamage = false;
  _explodeRange = kContactBlastRange;
  _dieEffScale = data->DieEffScale;

  SetHp(formulas::EnemyHp(data->Hp, BattleToughness(), Config().TestDiff));
  // The fraction is dropped before the stage bonus: 10.9 with EnemyAtkAdd 2 at stage 3 gives 10 +
  // 2 * 2 = 14.
  Damage = TruncToInt(data->Damage) + Config().EnemyAtkAdd * (Medium().currentSelectLevel - 1);
  AtkRange = data->Distance;
  ViewRange = data->Range;
  InitSpeeds(*data);

  // A life that ended by leaving the road never fired its handlers. Without this they would pile
  // up, and the next death would play its gore twice.
  WhenDie.Clear();
  WhenDie.Add(this, &Enemy_Base::PlayEffect);
  // Undoes the hiding that Die did at the end of the previous life.
  ShowBody(true);
  InitSkill(_kind->canBeSpecial ? skill : nullptr);
}

// Raises the life number, so that whoever noted Life() earlier can tell that this is a new life in
// the same object.
void Enemy_Base::SetHp(int hp) {
  ++_life;
  MaxHp = NowHp = hp;
  _lostHpValue = 0;
  _isCrit = false;
}

void Enemy_Base::InitSpeeds(const ZombieData& data) {
  const std::optional<float> rush =
      Player::Instance()->isCar ? std::optional(WaveManager::Instance()->SceenSpeed) : std::nullopt;
  // Must be set before the two lines below, which take it as the road speed.
  IdleSpeed = UI_BattlePanel::Instance->SceneSpeed;
  WalkSpeed = formulas::EnemySpeed(data.WalkSpeed, IdleSpeed, rush);
  RunSpeed = formulas::EnemySpeed(data.RunSpeed, IdleSpeed, rush);
}

void Enemy_Base::InitSkill(const SpecialZB* skill) {
  SkillInfo = skill ? std::optional(*skill) : std::nullopt;
  // Runs without a skill as well, to clear the mark that an earlier life may have left.
  SetSpecialZombie(skill ? skill->SkillTp : "");
  if (!skill) return;
  // A death trap waits in WhenDie until the enemy dies. Any other trap is created now and, if it
  // has a SlowTrap, is told to follow this node.
  if (skill->isDeathTrap) {
    WhenDie.Add(this, &Enemy_Base::Drop);
    return;
  }
  const Template trap = ResourceMananger::Instance()->GetTrap(skill->PrefabName);
  _bornTrap = ObjectPool::Instance()->CreateObject(skill->PrefabName, trap, kZero, kNoRotation);
  if (const Ref<SlowTrap> zone = _bornTrap->Get<SlowTrap>()) zone->EnemyFollow = node;
}

void Enemy_Base::CollectBornEff() {
  // Empties the field first, so that the calls from Die, ContactEntered and Disabled hand back the
  // same trap only once.
  const Ref<Node> trap = std::exchange(_bornTrap, nullptr);
  // A scene that is closing may have lost its pool already, and takes the trap with it.
  if (const Ref<ObjectPool> pool = ObjectPool::Existing()) pool->CollectObject(trap);
}

void Enemy_Base::SetSpecialZombie(const std::string& tp) {
  if (!ExplodeNode) return;
  ExplodeNode->SetActive(!tp.empty());
  if (!tp.empty()) ExplodeNode->Find("特殊僵尸")->Get<ModelRenderer>()->parameters["_RimColor"] = RimColor(tp);
}

void Enemy_Base::SetRender() { _oldMat = Render->material; }

void Enemy_Base::ShowBody(bool show) {
  for (const Ref<Component>& part : _body) part->SetEnabled(show);
}

void Enemy_Base::InitFSM(bool isNew) {
  if (isNew) {
    // The listener attaches HpSlider during this first life. Later lives skip the broadcast and
    // the building, and only hide and refill the bar they already have.
    EventCenter::Broadcast(eEventTypeEnum::CreateNewEnemy, Ref<Enemy_Base>(this), ZombieType == eZombieType::Elite);
    BuildMachine();
  } else {
    HpSlider->ShowHp(false);
    HpSlider->SetHp();
  }
  FSM->InitFSM(*this);
}

void Enemy_Base::BuildMachine() {
  FSM = node->Get<FSM_Base>();
  std::map<eState, State_Base*> states;
  // Adds a state at its first mention and returns the same one afterwards. The map keeps pointers,
  // so AddState must not move the states it has already handed out.
  const auto need = [&](eState id) -> State_Base& {
    if (!states.contains(id)) states[id] = &FSM->AddState(State_Base::Make(id));
    return *states[id];
  };
  need(eState::Null);
  need(eState::Die);
  for (const EnemyKind::Transition& transition : _kind->transitions) {
    need(transition.to);
    need(transition.from).AddTrigger(transition.trigger, transition.to, transition.data);
  }
}

std::string Enemy_Base::GetAniName(eAnimationTp aniType) {
  if (!_kind) return {};
  const EnemyKind::Clips::Names& names = _kind->clips.For(aniType);
  return names.empty() ? "" : Chance().Pick(names);
}

// The FSM is null until the first InitFSM, and an enemy without one is not in play.
bool Enemy_Base::IsInPlay() const { return FSM && FSM->mCurrent != eState::Null; }

// Hits.

void Enemy_Base::LoseHp(int value, bool isCrit, bool isSlowDown) {
  // One that has left the road alive is on its way to the pool, and must not be sent there a second time.
  if (NowHp <= 0 || !IsInPlay()) return;
  // Full health means that this is the first hit of the life, so the bar appears now.
  if (NowHp == MaxHp) HpSlider->ShowHp(true);
  // Counts the whole hit, even beyond what is left: 50 damage on 10 hit points shows as 50.
  CountHit(value, isCrit);
  if (isSlowDown && !_kind->unstoppable) StopShort();

  NowHp -= value;
  HpSlider->SetHp();
  if (NowHp > 0) {
    Splash();
  } else {
    FSM->ChangeActiveState(eState::Die);
    // Stops the hit stop, which would otherwise write its saved speed into a dead enemy.
    if (_ResetSpeed) _ResetSpeed->Stop();
  }
  Sound().PlayZombieAudio(ZombieAduioType::Hurt);
}

// One critical hit marks the whole sum of the frame as critical. The sum saturates instead of
// overflowing.
void Enemy_Base::CountHit(int value, bool isCrit) {
  _lostHpValue = formulas::SaturatingAdd(_lostHpValue, value);
  _isCrit = _isCrit || isCrit;
}

// Hits of 3 and 7 in one frame appear as a single 10.
void Enemy_Base::LateUpdate() {
  if (_lostHpValue < 1) return;
  EventCenter::Broadcast(eEventTypeEnum::ShowHud, HpPoint->Position(), _lostHpValue, _isCrit);
  _lostHpValue = 0;
  _isCrit = false;
}

void Enemy_Base::StopShort() {
  // A second hit during a stop must not save the slowed speed. Hit at 9 with IdleSpeed 4, the
  // enemy drops to 4; the next hit first restores 9, and saves that.
  if (_ResetSpeed) {
    NowSpeed = _LastSpeed;
    _ResetSpeed->Stop();
  }
  _LastSpeed = NowSpeed;
  _ResetSpeed = StartRoutine(ChangeSpeed());
}

Routine Enemy_Base::ChangeSpeed() {
  IsAtced = true;
  NowSpeed = IdleSpeed;
  co_await Seconds(kHitStopSeconds);
  IsAtced = false;
  NowSpeed = _LastSpeed;
}

void Enemy_Base::Splash() {
  // Otherwise the older flash would put the normal material back in the middle of the new one.
  _hitSplash.Stop();
  _hitSplash = StartRoutine(HitSplash());
}

Routine Enemy_Base::HitSplash() {
  Render->material = SplashMat;
  for (int frame = 0; frame < kSplashFrame; ++frame) co_await EndOfFrame();
  Render->material = _oldMat;
}

// Attacks and contacts.

void Enemy_Base::ClipEvent(std::string_view name) {
  // The clip of a dead enemy plays on unseen.
  if (!IsInPlay()) return;
  // Every cue whose node bears the event's name plays, and the name PlayAtk then also triggers the
  // kind's own blow.
  for (const Ref<ParticleSystem>& cue : cues) {
    if (cue->node->name == name) cue->Play();
  }
  if (name == "PlayAtk") PlayAtk();
}

void Enemy_Base::SlamGround() { PlaceEffect("GiantAtkEff", node->Position(), node->Rotation(), kSlamSeconds); }

// Contacts of the arms arrive here too, through ArmTrigger, so fists and body share the one touch
// per life that _isCauseDamage allows.
void Enemy_Base::ContactEntered(Collider& other) {
  if (!IsInPlay()) return;
  if (other.HasTag("Collecter")) {
    LeaveRoad();
    CollectBornEff();
  } else if (other.HasTag("Player") && !_isCauseDamage) {
    other.node->GetInParents<Player>()->HPDown(Damage, DamageType::Normal);
    _isCauseDamage = true;
    if (ZombieType != eZombieType::Elite) Explode();
  }
}

void Enemy_Base::LeaveRoad() { WaveManager::Instance()->EnemyDie(*this, false, kLeaveSeconds); }

void Enemy_Elite_Base::ContactEntered(Collider& other) {
  Enemy_Base::ContactEntered(other);
  // IsInPlay is asked again after the base call, which may just have taken the elite off the road;
  // a second exit would lower LiveEliteCount twice.
  if (other.HasTag("Door") && IsInPlay()) LeaveRoad();
}

void Enemy_Elite_Base::AfterDeath() { --WaveManager::Instance()->LiveEliteCount; }

// The counterpart of AfterDeath: an elite lowers the count by one whether it dies or leaves.
void Enemy_Elite_Base::LeaveRoad() {
  Enemy_Base::LeaveRoad();
  --WaveManager::Instance()->LiveEliteCount;
}

}  // namespace game
