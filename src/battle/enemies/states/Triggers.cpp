/*
 * Decides when a state is to end: after a time, near the player or at a line across the road. The
 * two tests for the player run the countdown first and measure the distance only when it fires.
 */
#include "battle/enemies/states/Triggers.h"

#include "battle/enemies/states/Moves.h"
#include "battle/player/Player.h"

namespace game {
namespace {

constexpr float kLookSeconds = 0.1f;
constexpr float kNearEnough = 1;

}  // namespace

std::unique_ptr<Trigger_Base> Trigger_Base::Make(eTrigger id, std::optional<float> data) {
  switch (id) {
    case eTrigger::FindTarget: return std::make_unique<Trigger_FindTarget>();
    case eTrigger::CanAtk: return std::make_unique<Trigger_CanAtk>();
    case eTrigger::Internal: return std::make_unique<Trigger_Internal>(data.value_or(0));
    case eTrigger::MoveToZ: return std::make_unique<Trigger_MoveToZ>(data.value_or(0));
    default: return nullptr;
  }
}

// Fires on the test after the count has run out, and drops the overshoot. With 0.1 s and frames of
// 0.04 s the count goes 0.06, 0.02, -0.02, and the fourth test fires.
bool Trigger_Internal::TriggerTest(FSM_Base&) {
  if (_internal > 0) {
    _internal -= Time::Delta();
    return false;
  }
  _internal = _initInternal;
  return true;
}

Trigger_FindTarget::Trigger_FindTarget() : Trigger_Internal(kLookSeconds, eTrigger::FindTarget) {}

bool Trigger_FindTarget::TriggerTest(FSM_Base& fsm) {
  // The distance is squared, so the range has to be as well: a ViewRange of 25 sees 5 units far.
  return Trigger_Internal::TriggerTest(fsm) && Player::Existing() && SqrDistanceToPlayer(fsm) <= fsm.mEnemy->ViewRange;
}

Trigger_CanAtk::Trigger_CanAtk() : Trigger_Internal(kLookSeconds, eTrigger::CanAtk) {}

bool Trigger_CanAtk::TriggerTest(FSM_Base& fsm) {
  return Trigger_Internal::TriggerTest(fsm) && SqrDistanceToPlayer(fsm) <= fsm.mEnemy->AtkRange;
}

// The window is open on both sides: a line at 10 fires between 9 and 11. A step of more than 2
// units in one frame can jump over it.
bool Trigger_MoveToZ::TriggerTest(FSM_Base& fsm) { return std::abs(fsm.node->Position().z - _z) < kNearEnough; }

}  // namespace game
