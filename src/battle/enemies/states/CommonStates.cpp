/*
 * Carries out what an enemy does in its common states, from idling to dying. Except for dying,
 * entry picks a clip, sets NowSpeed and stores what later frames need; the Action methods then
 * move the enemy frame by frame. The states live as long as their machine, so values from an
 * earlier visit remain until Enter replaces them. Pillars and big hands have branches of their own
 * within the shared states.
 */
#include "battle/enemies/states/CommonStates.h"

#include "battle/enemies/Elites.h"
#include "battle/flow/HpFollow.h"
#include "battle/flow/WaveManager.h"
#include "core/manager/Manager_Medium.h"

namespace game {
namespace {

constexpr float kPillarBuriedY = -2.5f;
constexpr float kPillarRisenY = 0.59f;
constexpr float kPillarRiseSeconds = 0.2f;
constexpr float kPillarRiseClipSpeed = 2;
constexpr float kPillarSpitSeconds = 0.334f;

constexpr int kWalkingAimPulses = 30;
constexpr float kChaseClipSpeed = 1.5f;
constexpr int kAttackCryOdds = 3;
/// Until a dead enemy's effects are over and its object can serve again.
constexpr float kCorpseSeconds = 3;

constexpr float kPatrolLeft = -3.5f;
constexpr float kPatrolRight = 5;
constexpr float kPatrolNear = -28;
constexpr float kPatrolFar = -18;
constexpr float kShortestPatrol = 3;
constexpr float kShortestSidestep = 1.5f;

/// A number of the range that lies at least `gap` away from `present`.
float Elsewhere(float bottom, float top, float present, float gap) {
  // Sure to end only if the gap is less than half the range, whatever the present value. The
  // patrol along the road keeps to this: -28 to -18 is 10 wide, and the gap is 3.
  while (true) {
    const float drawn = Chance().Range(bottom, top);
    if (std::abs(drawn - present) >= gap) return drawn;
  }
}

void SetOutOnPatrol(FSM_Base& fsm, eAnimationTp gait) {
  LoopClip(fsm, gait, false, fsm.mEnemy->动画速度);
  // Both gaits get RunSpeed, even the sidestep, which plays the walk clip.
  fsm.mEnemy->NowSpeed = fsm.mEnemy->RunSpeed;
  FaceAlong(fsm, kBack);
}

}  // namespace

void State_Idle::Enter(FSM_Base& fsm, bool isDefault) {
  fsm.mEnemy->NowSpeed = fsm.mEnemy->IdleSpeed;
  if (!fsm.mEnemy.As<Enemy_Pillar>()) return LoopClip(fsm, eAnimationTp::Idle, isDefault);

  // A pillar starts underground and rises 0.59 + 2.5 = 3.09 units in 0.2 seconds, while its spawn
  // clip plays at double speed.
  SetHeight(fsm, kPillarBuriedY);
  BreakGround(fsm);
  fsm.mEnemy->HpSlider->ShowHp(fsm.mEnemy->NowHp < fsm.mEnemy->MaxHp);
  tween::MoveY(fsm, kPillarRisenY, kPillarRiseSeconds).Linear();
  fsm.ChangeAnim(fsm.mEnemy->GetAniName(eAnimationTp::Spawn), false, isDefault, kPillarRiseClipSpeed);
}

void State_Idle::Action(FSM_Base& fsm) { Drift(fsm, fsm.mEnemy->NowSpeed); }

void State_Move::Enter(FSM_Base& fsm, bool isDefault) {
  LoopClip(fsm, eAnimationTp::Walk, isDefault);
  fsm.mEnemy->NowSpeed = fsm.mEnemy->WalkSpeed;
  FaceAlong(fsm, kBack);
  isBigHand = static_cast<bool>(fsm.mEnemy.As<Enemy_BigHand>());
  if (isBigHand) _aim.Show(fsm, kWalkingAimPulses, false);
}

void State_Move::Action(FSM_Base& fsm) {
  Drift(fsm, fsm.mEnemy->NowSpeed);
  if (isBigHand) _aim.Track(fsm);
}

void State_Chase::Enter(FSM_Base& fsm, bool) {
  Enemy_Base& enemy = *fsm.mEnemy;
  LoopClip(fsm, eAnimationTp::Run, false, kChaseClipSpeed);
  enemy.NowSpeed = enemy.RunSpeed;
  // Action adds this to a drift at IdleSpeed. With RunSpeed 9 and IdleSpeed 4 the enemy runs at 5
  // and drifts at 4, which makes 9 when both point the same way.
  _deltaSpeed = enemy.NowSpeed - enemy.IdleSpeed;
}

void State_Chase::Action(FSM_Base& fsm) {
  FacePlayer(fsm);
  if (!IsPastPlayer(fsm) && !fsm.mEnemy->IsAtced) fsm.node->MoveSelf(kForward * (_deltaSpeed * Time::Delta()));
  Drift(fsm, fsm.mEnemy->IdleSpeed);
}

void State_Attack::Enter(FSM_Base& fsm, bool) {
  // Cleared for each attack, or a pillar that has thrown its pods once would never throw again.
  isPillar = pillarHasAtk = _isAtkOver = false;
  fsm.mEnemy->NowSpeed = fsm.mEnemy->RunSpeed;
  if (const std::optional<float> length = PlayClip(fsm, eAnimationTp::Attack)) {
    _atkLength = *length;
    // _atkLength counts down, so it falls below this once 0.334 seconds have passed: a clip of 1.5
    // seconds gives 1.166.
    _atkDelay = *length - kPillarSpitSeconds;
    isPillar = static_cast<bool>(fsm.mEnemy.As<Enemy_Pillar>());
  }

  if (fsm.mEnemy->ZombieType == eZombieType::Elite) {
    Sound().PlayZombieAudio(ZombieAduioType::Attack, "zombieAttack11");
  } else if (Chance().OneIn(kAttackCryOdds)) {
    Sound().PlayZombieAudio(ZombieAduioType::Attack);
  }
}

void State_Attack::Action(FSM_Base& fsm) {
  const Enemy_Base& enemy = *fsm.mEnemy;
  if (!isPillar && !enemy.NotLookPlayer) FacePlayer(fsm);
  if (_isAtkOver && SqrDistanceToPlayer(fsm) > enemy.AtkRange) {
    if (IsPastPlayer(fsm)) {
      Drift(fsm, enemy.IdleSpeed);
    } else {
      StepToward(fsm, PlayerPosition());
    }
  }
  Drift(fsm, enemy.IdleSpeed);

  _atkLength -= Time::Delta();
  // The flag lets this happen once an attack, though _atkLength goes on falling below zero.
  if (_atkLength <= 0 && !_isAtkOver) {
    LoopClip(fsm, eAnimationTp::Run, false);
    _isAtkOver = true;
  }
  if (isPillar && _atkLength < _atkDelay && !pillarHasAtk) {
    Sound().PlayOneShot("Penshe");
    ThrowPods(fsm, false);
    pillarHasAtk = true;
  }
}

void State_Patrol::Enter(FSM_Base& fsm, bool) {
  SetOutOnPatrol(fsm, eAnimationTp::Run);
  _targetPos.z = Elsewhere(kPatrolNear, kPatrolFar, fsm.node->Position().z, kShortestPatrol);
  _targetPos.x = Chance().Range(kPatrolLeft, kPatrolRight);
  // Each visit draws a new target, so the trigger has to be told again.
  if (auto* arrival = dynamic_cast<Trigger_MoveToZ*>(GetTrigger(eTrigger::MoveToZ))) arrival->SetTargetZ(_targetPos.z);
}

void State_MoveHorizontal::Enter(FSM_Base& fsm, bool) {
  SetOutOnPatrol(fsm, eAnimationTp::Walk);
  _targetPos = Elsewhere(kPatrolLeft, kPatrolRight, fsm.node->Position().x, kShortestSidestep);
}

void State_Die::Enter(FSM_Base& fsm, bool) {
  // A repeated switch to this state does nothing while it is current, so the death is not reported
  // again.
  fsm.mEnemy->NowSpeed = fsm.mEnemy->IdleSpeed;
  fsm.mEnemy->Die();
  WaveManager::Instance()->EnemyDie(*fsm.mEnemy, false, kCorpseSeconds);
}

}  // namespace game
