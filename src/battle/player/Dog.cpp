/*
 * Steers the dog by a choice made anew at each physics step: follow the player after a win, go on
 * fetching the current coin, or look for another and otherwise keep to its line. ChooseCash and
 * AimAtCash set the goal in one step, and Fetch pursues it in the steps after. The flags isCatch
 * and isWait carry over what the last step did, so that fetching, resting and trotting can tell
 * when they begin. Movement goes through Run, which adds the drift of the road, except in TrotUp.
 */
#include "battle/player/Dog.h"

#include <algorithm>

#include "battle/flow/UI_BattlePanel.h"
#include "battle/player/Player.h"
#include "core/manager/Manager_Medium.h"
#include "engine/animation/Animator.h"
#include "engine/tween/Tween.h"

namespace game {

REGISTER_COMPONENT(Dog);
REGISTER_COMPONENT(DogCatchArea);

namespace {

/// The line that it keeps to.
constexpr float kMinPosZ = -43;
constexpr float kRunInSeconds = 2;
constexpr float kMoveSpeed = 8;
constexpr float kDoorHaste = 1.5f;
constexpr float kRotateSpeed = 8;
/// A coin is left to the soldier when it is nearer to him than the one, and let go when it is farther than the other.
constexpr float kChangeTargetDistance = 0.3f;
constexpr float kMaxDistance = 12;

/// The animator's floats. The one is its gait; the other its lean in a turn or, at rest, whether it sits.
constexpr const char* kVertical = "VerticalSpeed";
constexpr const char* kHorizontal = "HorizontalSpeed";
constexpr float kResting = 0;
constexpr float kTrotting = 1;
constexpr float kRunning = 2;
constexpr float kQuickBlend = 20;
constexpr float kSlowBlend = 10;
constexpr float kBlendSlack = 0.02f;
/// The turn at which it leans fully.
constexpr float kFullLean = 90;

}  // namespace

void Dog::Created() {
  animator = node->GetInChildren<Animator>();
  player = Player::Instance()->node;
  baseSpeed = UI_BattlePanel::Instance->SceneSpeed;
  animator->SetFloat(kHorizontal, 0);
  animator->SetFloat(kVertical, kTrotting);
  // It trots on if the run-in ends a hair short of the line.
  nextVertical = kTrotting;
  // Until the run-in is over isStart holds back the search for coins and the resting, which would
  // fight the tween for the position.
  tween::MoveZ(node, kMinPosZ, kRunInSeconds).Linear().OnComplete(this, [this] { isStart = true; });
}

void Dog::FixedUpdate() {
  if (!player) return;
  if (Medium().levelWin) return FollowIntoDoor();
  // A coin that has been picked up goes inactive in the pool, which drops through to a new choice.
  if (currentCash && currentCash->IsActiveInScene()) return Fetch();

  if (isStart) {
    ChooseCash();
    if (currentCash) {
      AimAtCash();
    } else {
      node->Position().z < kMinPosZ ? TrotUp() : Rest();
      TurnTowards(kNoRotation);
    }
  }
  // Cleared after Rest has had the chance to see it; a step spent fetching returns earlier and
  // leaves it set.
  isCatch = false;
}

void Dog::FollowIntoDoor() {
  animator->SetFloat(kHorizontal, 0);
  const bool behind = node->Position().z < player->Position().z;
  animator->SetFloat(kVertical, behind ? kRunning : kResting);
  if (behind) {
    Run(node->Forward() * kMoveSpeed * kDoorHaste);
  } else if (node->Parent() != player) {
    // Once level with the player it becomes his child and so moves with him. The parent check
    // keeps this from being repeated at each step.
    node->SetParent(player);
  }
  TurnTowards(kNoRotation);
}

void Dog::ChooseCash() {
  currentCash = nullptr;
  // Distances are measured from the player, not from the dog. The limit shrinks with each nearer
  // coin, and one beyond 12 is passed over.
  float nearest = kMaxDistance;
  for (const Ref<Node>& cash : Player::Instance()->cashes) {
    const float distance = glm::distance(player->Position(), cash->Position());
    if (distance > nearest) continue;
    nearest = distance;
    currentCash = cash;
  }
}

void Dog::AimAtCash() {
  nextQuaternion = LookRotation(currentCash->Position() - node->Position());
  // The lean is the turn's share of 90 degrees: 45 gives 0.5, and 120 is held at 1.
  nextHorizontal = std::clamp(DeltaAngle(node->Euler().y, ToEuler(nextQuaternion).y) / kFullLean, -1.0f, 1.0f);
  nextVertical = kRunning;
}

void Dog::Fetch() {
  const float distance = glm::distance(player->Position(), currentCash->Position());
  if (distance < kChangeTargetDistance || distance > kMaxDistance) {
    currentCash = nullptr;
  } else {
    // The first step of a fetch starts from no lean, whatever the pose at rest was.
    if (!isCatch) animator->SetFloat(kHorizontal, 0);
    Blend(kVertical, nextVertical, kQuickBlend);
    // The lean was fixed when the coin was chosen, so it is let go once reached.
    if (Blend(kHorizontal, nextHorizontal, kQuickBlend)) nextHorizontal = 0;
    TurnTowards(nextQuaternion);
    Run(Normalized(currentCash->Position() - node->Position()) * kMoveSpeed);
  }
  isCatch = true;
}

void Dog::TrotUp() {
  // Just the first step after a rest resets the gait; later ones go on blending.
  if (std::exchange(isWait, false)) {
    nextHorizontal = 0;
    nextVertical = kTrotting;
    animator->SetFloat(kHorizontal, 0);
  }
  Blend(kVertical, nextVertical, kQuickBlend);
  // The speed equals the gap, so the dog slows as it nears the line: 2 behind, it moves at 2 a
  // second.
  node->Move(kForward * (kMinPosZ - node->Position().z) * Time::Delta());
}

void Dog::Rest() {
  // Still set if the step before was a fetch, so a pose is drawn once per rest and not at each
  // step.
  if (isCatch) {
    nextVertical = kResting;
    nextHorizontal = static_cast<float>(Chance().Range(0, 2));
  }
  // Standing still on a moving road means drifting back with it, until TrotUp takes over.
  Run(kZero);
  if (Blend(kVertical, nextVertical, kQuickBlend)) Blend(kHorizontal, nextHorizontal, kSlowBlend);
  isWait = true;
}

void Dog::Run(Vec3 velocity) const { node->Move((velocity + kBack * baseSpeed) * Time::Delta()); }

void Dog::TurnTowards(Quat rotation) const {
  node->SetRotation(Slerp(node->Rotation(), rotation, Time::Delta() * kRotateSpeed));
}

bool Dog::Blend(const std::string& parameter, float target, float rate) const {
  // At rate 20 and a step of 0.02 s this covers 0.4 of the gap, so a gait of 1 bound for 2 becomes
  // 1.4.
  const float value = glm::mix(animator->Float(parameter), target, Time::Delta() * rate);
  animator->SetFloat(parameter, value);
  return value - target < kBlendSlack;
}

}  // namespace game
