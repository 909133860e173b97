/*
 * Keeps one enemy's states and runs the current one. The map owns the states, while mCurrentState
 * and mCurrent say which is active and are set together in Enter. A life starts through Enter with
 * the default flag; later switches go through ChangeActiveState, which lets the old state exit
 * first.
 */
#include "battle/enemies/FSM_Base.h"

#include <stdexcept>

#include "battle/enemies/Enemy_Base.h"
#include "engine/animation/ClipPlayer.h"

namespace game {

REGISTER_COMPONENT(EnemyFSM);

State_Base& FSM_Base::AddState(std::unique_ptr<State_Base> state) {
  const eState id = state->StateID;
  const auto [entry, added] = mStateDic.try_emplace(id, std::move(state));
  if (!added) throw std::logic_error(Path() + " has the state " + std::string(NameOf(id)) + " already");
  return *entry->second;
}

void FSM_Base::InitFSM(Enemy_Base& enemy) {
  mEnemy = enemy;
  mAnim = node->GetInChildren<ClipPlayer>();
}

void FSM_Base::Update() {
  if (!mCurrentState) return;
  mCurrentState->IsTriggered(*this);
  // The pointer is read anew, so after a trigger has switched states the new one acts in this same
  // frame.
  mCurrentState->Action(*this);
}

void FSM_Base::ChangeActiveState(eState stateID) {
  const auto next = mStateDic.find(stateID);
  if (stateID == mCurrent || next == mStateDic.end()) return;
  if (mCurrentState) mCurrentState->ExitState(*this);
  Enter(*next->second, false);
}

void FSM_Base::Enter(State_Base& state, bool isDefault) {
  // Set before EnterState, so a switch made from inside it exits this state and not the previous
  // one.
  mCurrentState = &state;
  mCurrent = state.StateID;
  state.EnterState(*this, isDefault);
}

void FSM_Base::ChangeAnim(const std::string& name, bool isloop, bool isRandom, float speed) {
  if (!mAnim || !mAnim->Has(name)) return;
  mAnim->wrap = isloop ? Wrap::Loop : Wrap::Once;
  if (speed == 1 && !isRandom) {
    if (!mAnim->IsPlaying(name)) mAnim->CrossFade(name);
    return;
  }
  mAnim->SetSpeed(name, speed);
  mAnim->CrossFade(name, isRandom ? std::optional(Chance().Range(0.0f, mAnim->Length(name))) : std::nullopt);
}

}  // namespace game
