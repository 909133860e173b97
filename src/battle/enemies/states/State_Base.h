#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "battle/enemies/states/Triggers.h"

namespace game {

/// One thing that an enemy can be doing, and the triggers that end it.
class State_Base {
 public:
  explicit State_Base(eState id) : StateID(id) {}
  virtual ~State_Base() = default;

  static std::unique_ptr<State_Base> Make(eState id);

  /// Triggers are tested in the order they were added. Throws for a second one of a kind.
  void AddTrigger(eTrigger triggerID, eState stateID, std::optional<float> data = {});
  /// Null if the state has none of that kind.
  Trigger_Base* GetTrigger(eTrigger trigger) const;
  /// Follows the first trigger that fires.
  void IsTriggered(FSM_Base& fsm);

  /// `isDefault`: a life begins here. Looping clips then start anywhere, so that a wave does not march in step.
  void EnterState(FSM_Base& fsm, bool isDefault);
  /// Once a frame.
  virtual void Action(FSM_Base& /*fsm*/) {}
  virtual void ExitState(FSM_Base& /*fsm*/) {}

  const eState StateID;
  std::function<void(FSM_Base&)> OnEnter;

 protected:
  virtual void Enter(FSM_Base& /*fsm*/, bool /*isDefault*/) {}

 private:
  void AddTriggerIns(eTrigger triggerId, std::optional<float> data);

  std::vector<std::unique_ptr<Trigger_Base>> _triggerList;
  std::map<eTrigger, eState> _map;
};

/// Not in play.
class State_Null final : public State_Base {
 public:
  State_Null() : State_Base(eState::Null) {}
};

}  // namespace game
