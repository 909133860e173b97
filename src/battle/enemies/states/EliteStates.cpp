/*
 * Runs the moves that set the stronger enemies apart: waiting, leaping, backing up the road,
 * throwing eggs and sinking. Enter picks the clip and the speed and sets up the state's fields,
 * and Action moves the node by one frame's worth. What passes between states is the aim in the
 * enemy's TargetPos and TargetDir: a sight shown while waiting or retreating leaves it there, and
 * a leap uses it up and zeroes it on leaving. Zero in both therefore means that nothing has been
 * aimed at yet.
 */
#include "battle/enemies/states/EliteStates.h"

#include "battle/enemies/Elites.h"
#include "battle/enemies/EnemyKind.h"
#include "battle/flow/HpFollow.h"
#include "core/manager/Manager_Medium.h"
#include "engine/animation/ClipPlayer.h"

namespace game {
namespace {

constexpr int kWaitingAimPulses = 3;
constexpr int kRetreatAimPulses = 4;

/// A leap takes this share of its clip; the wind-up and the flight take these shares of the leap.
constexpr float kLeapShare = 0.7f;
constexpr float kWindUpShare = 0.15f;
constexpr float kFlightShare = 0.55f;
constexpr float kRearSeconds = 0.5f;
constexpr float kArcHeightPerSecond = 3;
constexpr float kLandingDustAhead = 3;

constexpr float kEggsBeforeClipEnd = 0.2f;

constexpr float kSinkSpeed = 40;
constexpr float kSunkY = -3;
constexpr float kOutOfReachY = -20000;

}  // namespace

void State_StayTop::Enter(FSM_Base& fsm, bool isDefault) {
  LoopClip(fsm, eAnimationTp::Idle, isDefault);
  fsm.mEnemy->NowSpeed = fsm.mEnemy->IdleSpeed;
  isPillar = static_cast<bool>(fsm.mEnemy.As<Enemy_Pillar>());
  // Showing the sight also takes aim, so a leap that follows goes to the very point that was
  // marked.
  if (fsm.mEnemy.As<Enemy_SixFeet>()) _aim.Show(fsm, kWaitingAimPulses, true);
}

void State_StayTop::Action(FSM_Base& fsm) {
  if (fsm.mEnemy->ZombieType == eZombieType::Elite && !isPillar) FaceAlong(fsm, fsm.mEnemy->TargetDir);
  Drift(fsm, fsm.mEnemy->NowSpeed);
}

// Sets up the whole leap from the length of the attack clip. A clip of 2 s gives a leap of 1.4 s,
// and _atktime becomes 0.9, the time that is left once a big hand has reared for 0.5 s.
void State_RushAtk::Enter(FSM_Base& fsm, bool) {
  const Enemy_Base& enemy = *fsm.mEnemy;
  // An aim left by a sight is kept, so that the enemy lands where the player was warned. Only
  // without one is the aim taken here.
  if (enemy.TargetPos == kZero && enemy.TargetDir == kZero) TakeAim(fsm);
  isBigHand = static_cast<bool>(fsm.mEnemy.As<Enemy_BigHand>());
  if (const std::optional<float> length = PlayClip(fsm, eAnimationTp::Attack)) {
    _atkLength = *length * kLeapShare;
    _atktime = _atkLength - kRearSeconds;
  }
  _isAtkOver = _isCanMove = false;
  // The distance is squared, so the speed climbs steeply with it: with a factor of 1, a target 10
  // units off and a leap of 1.4 s it is 100 / 1.4, about 71 units a second. Fly stops at the
  // target, however fast this is.
  _speed = enemy.冲击速度 * SqrLength(enemy.TargetPos - fsm.node->Position()) / (isBigHand ? _atktime : _atkLength);
  _startY = fsm.node->Position().y;
  _yDelta = 0;

  ScheduleFlight(fsm);
  if (!isBigHand) BeginArc(fsm);
  Sound().PlayZombieAudio(ZombieAduioType::Attack, "zombieAttack9");
}

// Opens and closes the window in which Action may fly. The second interval counts from the end of
// the first, so a leap of 1.4 s takes off at 0.21 s and lands at 0.98 s.
void State_RushAtk::ScheduleFlight(FSM_Base& fsm) {
  _atkTween.Kill();
  _atkTween = Sequence(fsm);
  _atkTween.AppendInterval(_atkLength * kWindUpShare).AppendCall([this, &fsm] {
    _isCanMove = true;
    PlayJumpEff(fsm, kZero);
  });
  _atkTween.AppendInterval(_atkLength * kFlightShare).AppendCall([this, &fsm] {
    _isCanMove = false;
    // The flight ends a moment before its arc does.
    SetHeight(fsm, _startY);
    PlayJumpEff(fsm, kForward * kLandingDustAhead);
  });
}

void State_RushAtk::PlayJumpEff(FSM_Base& fsm, Vec3 deltaPos) {
  KickUpDust(fsm, fsm.node->Position() + fsm.node->Rotation() * deltaPos);
}

void State_RushAtk::BeginArc(FSM_Base& fsm) {
  ArcTo(fsm, _atkLength * kArcHeightPerSecond, _atkLength / 2).OnComplete(&fsm, [this, &fsm] {
    ArcTo(fsm, 0, _atkLength / 2);
  });
}

Tween State_RushAtk::ArcTo(FSM_Base& fsm, float height, float seconds) {
  return tween::Value(
      fsm, [this] { return _yDelta; }, [this](float value) { _yDelta = value; }, height, seconds);
}

void State_RushAtk::Action(FSM_Base& fsm) {
  if (_isAtkOver) return;
  _atkLength -= Time::Delta();
  // Outside the flight the enemy moves with the road. A big hand whose wind-up is over but which
  // is still rearing takes neither branch and keeps its place.
  if (!_isCanMove) {
    Drift(fsm, fsm.mEnemy->IdleSpeed);
  } else if (!isBigHand || _atkLength <= _atktime) {
    Fly(fsm);
  }
  if (_atkLength < 0) {
    // Not every enemy has a state to retreat to. One that stays in this state must not ask for the
    // change again each frame.
    _isAtkOver = true;
    fsm.ChangeActiveState(eState::BacktoTop);
  }
}

void State_RushAtk::Fly(FSM_Base& fsm) const {
  FaceAlong(fsm, fsm.mEnemy->TargetDir);
  // The step is measured along the ground and the arc is added afterwards. Starting from the
  // raised position would carry the last frame's height into the next step.
  const Vec3 below{fsm.node->Position().x, _startY, fsm.node->Position().z};
  fsm.node->SetPosition(MoveTowards(below, fsm.mEnemy->TargetPos, _speed * Time::Delta()) + kUp * _yDelta);
}

void State_RushAtk::ExitState(FSM_Base& fsm) {
  // Otherwise the pending take-off and landing calls would still move the enemy during its next
  // state.
  _atkTween.Kill();
  // A trigger or a death may end the leap in the air, and no other state would bring the enemy down.
  SetHeight(fsm, _startY);
  // Enter reads zero as no aim. An old point left here would draw the next leap to where the
  // player once was.
  fsm.mEnemy->TargetPos = fsm.mEnemy->TargetDir = kZero;
}

void State_BacktoTop::Enter(FSM_Base& fsm, bool isDefault) {
  Enemy_Base& enemy = *fsm.mEnemy;
  const std::string gait = enemy.GetAniName(eAnimationTp::Walk);
  if (fsm.mAnim) fsm.mAnim->SetSpeed(gait, enemy.动画速度);
  fsm.ChangeAnim(gait, true, isDefault, 1);
  enemy.NowSpeed = enemy.WalkSpeed * enemy.退后速度;
  _topX = (fsm.node->Position().x - Chance().Range(Config().ZBPosX_Min, Config().ZBPosX_Max)) / kTopZ;

  isBigHand = static_cast<bool>(fsm.mEnemy.As<Enemy_BigHand>());
  if (!isBigHand) return;
  FacePlayer(fsm);
  _aim.Show(fsm, kRetreatAimPulses, true);
}

void State_BacktoTop::Action(FSM_Base& fsm) {
  // Never beyond the line: after a long frame its trigger would not find the enemy there, and it would stand for good.
  const float step = std::min(fsm.mEnemy->NowSpeed * Time::Delta(), kTopZ - fsm.node->Position().z);
  if (step > 0) fsm.node->Move({step * _topX, 0, step});
  // Aims anew each frame, so the sight follows the player and the next leap starts from the latest
  // aim.
  if (isBigHand) _aim.Track(fsm);
}

void State_SpawnSmallSpider::Enter(FSM_Base& fsm, bool) {
  hasSpawn = false;
  fsm.mEnemy->NowSpeed = fsm.mEnemy->RunSpeed;
  // Without a clip the former count stays, which is 0 on a first visit, and the pods then fly on
  // the first Action.
  _spawnLength = PlayClip(fsm, eAnimationTp::Spawn).value_or(_spawnLength);
  Sound().PlayZombieAudio(ZombieAduioType::Spawn);
}

void State_SpawnSmallSpider::Action(FSM_Base& fsm) {
  Drift(fsm, fsm.mEnemy->IdleSpeed);
  _spawnLength -= Time::Delta();
  // A clip of 1.5 s throws after 1.3 s. The flag keeps the frames that follow from throwing again.
  if (_spawnLength > kEggsBeforeClipEnd || hasSpawn) return;
  ThrowPods(fsm, true);
  hasSpawn = true;
}

void State_DeepDown::Enter(FSM_Base& fsm, bool isDefault) {
  fsm.mEnemy->NowSpeed = fsm.mEnemy->IdleSpeed;
  hasDownFloor = false;
  if (fsm.mEnemy.As<Enemy_Pillar>()) {
    // A speed of -1 plays the spawn clip backwards, so the pillar goes down the way it came up.
    fsm.ChangeAnim(fsm.mEnemy->GetAniName(eAnimationTp::Spawn), false, isDefault, -1);
  } else {
    LoopClip(fsm, eAnimationTp::Idle, isDefault);
  }
}

void State_DeepDown::Action(FSM_Base& fsm) {
  Drift(fsm, fsm.mEnemy->NowSpeed);
  if (fsm.node->Position().y > kSunkY) return fsm.node->Move(kUp * (-kSinkSpeed * Time::Delta()));
  // Reached on the first frame that starts at or below kSunkY. The exchange lets the lines below
  // run once a visit, while Drift goes on every frame.
  if (std::exchange(hasDownFloor, true)) return;
  BreakGround(fsm);
  SetHeight(fsm, kOutOfReachY);
  // Straight down is the bottom edge of the screen, where its bar would peep in.
  fsm.mEnemy->HpSlider->ShowHp(false);
}

}  // namespace game
