/*
 * Builds states by id and decides which state follows which. AddTrigger stores a trigger in two
 * places, the test in _triggerList and the state it leads to in _map; IsTriggered walks the list
 * and looks up the target of the first test that fires.
 */
#include "battle/enemies/states/State_Base.h"

#include <stdexcept>

#include "battle/enemies/FSM_Base.h"
#include "battle/enemies/states/CommonStates.h"
#include "battle/enemies/states/EliteStates.h"

namespace game {

std::unique_ptr<State_Base> State_Base::Make(eState id) {
  // clang-format off
  switch (id) {
    case eState::Attack: return std::make_unique<State_Attack>();
    case eState::Chase: return std::make_unique<State_Chase>();
    case eState::Die: return std::make_unique<State_Die>();
    case eState::Idle: return std::make_unique<State_Idle>();
    case eState::Move: return std::make_unique<State_Move>();
    case eState::StayTop: return std::make_unique<State_StayTop>();
    case eState::RushAtk: return std::make_unique<State_RushAtk>();
    case eState::BacktoTop: return std::make_unique<State_BacktoTop>();
    case eState::SpawnSmallSpider: return std::make_unique<State_SpawnSmallSpider>();
    case eState::DeepDown: return std::make_unique<State_DeepDown>();
    case eState::Patrol: return std::make_unique<State_Patrol>();
    case eState::MoveHorizontal: return std::make_unique<State_MoveHorizontal>();
    case eState::Null: break;
  }
  // clang-format on
  return std::make_unique<State_Null>();
}

void State_Base::AddTrigger(eTrigger triggerID, eState stateID, std::optional<float> data) {
  // The map holds one target for each kind of trigger. A second one is refused before the list is
  // touched, so the two stay in step.
  if (!_map.emplace(triggerID, stateID).second) {
    throw std::logic_error(std::string(NameOf(StateID)) + " has a second trigger " + std::string(NameOf(triggerID)));
  }
  AddTriggerIns(triggerID, data);
}

void State_Base::AddTriggerIns(eTrigger triggerId, std::optional<float> data) {
  // Default yields no test. Its target stays in the map but is never followed.
  if (auto trigger = Trigger_Base::Make(triggerId, data)) _triggerList.push_back(std::move(trigger));
}

Trigger_Base* State_Base::GetTrigger(eTrigger trigger) const {
  for (const auto& candidate : _triggerList) {
    if (candidate->TriggerID == trigger) return candidate.get();
  }
  return nullptr;
}

void State_Base::IsTriggered(FSM_Base& fsm) {
  for (const auto& trigger : _triggerList) {
    // Triggers behind the one that fires are not tested in this frame, so their countdowns do not
    // advance either.
    if (trigger->TriggerTest(fsm)) return fsm.ChangeActiveState(_map.at(trigger->TriggerID));
  }
}

void State_Base::EnterState(FSM_Base& fsm, bool isDefault) {
  // Runs first, so that what the hook sets on the enemy is in place when Enter reads it.
  if (OnEnter) OnEnter(fsm);
  Enter(fsm, isDefault);
}

}  // namespace game
