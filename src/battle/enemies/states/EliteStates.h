#pragma once

#include "battle/enemies/states/Moves.h"

namespace game {

/// Waits where it stands. A six-feet shows where it is going to land.
class State_StayTop final : public State_Base {
 public:
  State_StayTop() : State_Base(eState::StayTop) {}
  void Action(FSM_Base& fsm) override;
  void ExitState(FSM_Base&) override { _aim.StopPulsing(); }

 private:
  void Enter(FSM_Base& fsm, bool isDefault) override;

  bool isPillar = false;
  AimMarker _aim;
};

/// Leaps at the point it has aimed at, and then retreats if it knows how to. A big hand rears first, and stays low. The
/// leopard's pounce is this too.
class State_RushAtk final : public State_Base {
 public:
  State_RushAtk() : State_Base(eState::RushAtk) {}
  void Action(FSM_Base& fsm) override;
  void ExitState(FSM_Base& fsm) override;

 private:
  void Enter(FSM_Base& fsm, bool isDefault) override;
  void ScheduleFlight(FSM_Base& fsm);
  /// Dust, that far from the enemy along its own axes.
  static void PlayJumpEff(FSM_Base& fsm, Vec3 deltaPos);
  void BeginArc(FSM_Base& fsm);
  Tween ArcTo(FSM_Base& fsm, float height, float seconds);
  void Fly(FSM_Base& fsm) const;

  /// What is left of the leap, and what will be left when a big hand has reared.
  float _atkLength = 0;
  float _atktime = 0;
  bool isBigHand = false;
  bool _isCanMove = false;
  bool _isAtkOver = false;
  float _speed = 0;
  float _startY = 0;
  /// The height of the arc.
  float _yDelta = 0;
  Sequence _atkTween;
};

/// Backs up the road to the elites' line, on a slant toward a random place in the lane.
class State_BacktoTop final : public State_Base {
 public:
  State_BacktoTop() : State_Base(eState::BacktoTop) {}
  void Action(FSM_Base& fsm) override;
  void ExitState(FSM_Base&) override { _aim.StopPulsing(); }

 private:
  void Enter(FSM_Base& fsm, bool isDefault) override;

  /// Sideways for each unit up the road.
  float _topX = 0;
  bool isBigHand = false;
  AimMarker _aim;
};

/// The big spider throws her eggs.
class State_SpawnSmallSpider final : public State_Base {
 public:
  State_SpawnSmallSpider() : State_Base(eState::SpawnSmallSpider) {}
  void Action(FSM_Base& fsm) override;

 private:
  void Enter(FSM_Base& fsm, bool isDefault) override;

  /// What is left of the clip.
  float _spawnLength = 0;
  bool hasSpawn = false;
};

/// Sinks into the ground, and waits far below where nothing reaches it.
class State_DeepDown final : public State_Base {
 public:
  State_DeepDown() : State_Base(eState::DeepDown) {}
  void Action(FSM_Base& fsm) override;

 private:
  void Enter(FSM_Base& fsm, bool isDefault) override;

  bool hasDownFloor = false;
};

}  // namespace game
