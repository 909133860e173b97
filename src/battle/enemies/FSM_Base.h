#pragma once

#include <map>
#include <memory>
#include <string>

#include "battle/enemies/states/State_Base.h"
#include "core/framework/Behaviour.h"

namespace engine {
class ClipPlayer;
}

namespace game {

class Enemy_Base;

/// An enemy's state machine. Each frame it tests the current state's triggers, and then lets whichever state is current
/// act. It is built once for each pooled object and serves all its lives.
class FSM_Base : public Behaviour {
 public:
  eState mCurrent = eState::Null;
  Ref<Enemy_Base> mEnemy;
  /// Absent for an enemy that has no clips.
  Ref<ClipPlayer> mAnim;

  /// Throws if the machine has such a state already.
  State_Base& AddState(std::unique_ptr<State_Base> state);
  void InitFSM(Enemy_Base& enemy);
  /// Enters the state that a life begins in, which the machine must have.
  virtual void SetDefaultState(eState /*state*/) {}
  /// A switch to the current state, or to one that the machine lacks, does nothing.
  void ChangeActiveState(eState stateID);
  void ResetFSM() { ChangeActiveState(eState::Null); }

  /// Fades to a clip; with `isRandom`, to any point of it. At speed 1 and without `isRandom` the clip keeps the speed
  /// it had, and is left alone if it is playing.
  void ChangeAnim(const std::string& name, bool isloop, bool isRandom, float speed);

  void Update() override;

 protected:
  void Enter(State_Base& state, bool isDefault);

  std::map<eState, std::unique_ptr<State_Base>> mStateDic;

 private:
  /// Null until the first life.
  State_Base* mCurrentState = nullptr;
};

class EnemyFSM final : public FSM_Base {
 public:
  void SetDefaultState(eState state) override { Enter(*mStateDic.at(state), true); }
};

}  // namespace game
