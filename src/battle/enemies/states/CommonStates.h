#pragma once

#include "battle/enemies/states/Moves.h"

namespace game {

/// Stands on the road. A pillar rises out of it.
class State_Idle final : public State_Base {
 public:
  State_Idle() : State_Base(eState::Idle) {}
  void Action(FSM_Base& fsm) override;

 private:
  void Enter(FSM_Base& fsm, bool isDefault) override;
};

/// Walks straight down the road. A big hand keeps its sight on the player meanwhile.
class State_Move final : public State_Base {
 public:
  State_Move() : State_Base(eState::Move) {}
  void Action(FSM_Base& fsm) override;
  void ExitState(FSM_Base&) override { _aim.StopPulsing(); }

 private:
  void Enter(FSM_Base& fsm, bool isDefault) override;

  bool isBigHand = false;
  AimMarker _aim;
};

/// Runs at the player, until it has passed him.
class State_Chase final : public State_Base {
 public:
  State_Chase() : State_Base(eState::Chase) {}
  void Action(FSM_Base& fsm) override;

 private:
  void Enter(FSM_Base& fsm, bool isDefault) override;

  /// Over the ground.
  float _deltaSpeed = 0;
};

/// Stands for one attack, and then follows the player whenever he is out of reach.
class State_Attack final : public State_Base {
 public:
  State_Attack() : State_Base(eState::Attack) {}
  void Action(FSM_Base& fsm) override;

 private:
  void Enter(FSM_Base& fsm, bool isDefault) override;

  /// What is left of the clip, and what will be left when a pillar spits.
  float _atkLength = 0;
  float _atkDelay = 0;
  bool isPillar = false;
  bool pillarHasAtk = false;
  bool _isAtkOver = false;
};

/// Makes for a random spot within shooting range of the player, where its MoveToZ trigger fires.
class State_Patrol final : public State_Base {
 public:
  State_Patrol() : State_Base(eState::Patrol) {}
  void Action(FSM_Base& fsm) override { StepToward(fsm, _targetPos); }

 private:
  void Enter(FSM_Base& fsm, bool isDefault) override;

  Vec3 _targetPos{0};
};

/// Sidesteps to a random place in the lane.
class State_MoveHorizontal final : public State_Base {
 public:
  State_MoveHorizontal() : State_Base(eState::MoveHorizontal) {}
  void Action(FSM_Base& fsm) override { StepToward(fsm, {_targetPos, 0, fsm.node->Position().z}); }

 private:
  void Enter(FSM_Base& fsm, bool isDefault) override;

  float _targetPos = 0;
};

/// Dies, and hands the enemy to the wave manager, which resets the machine at once.
class State_Die final : public State_Base {
 public:
  State_Die() : State_Base(eState::Die) {}

 private:
  void Enter(FSM_Base& fsm, bool isDefault) override;
};

}  // namespace game
