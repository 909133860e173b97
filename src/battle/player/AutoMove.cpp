/*
 * Carries things along with the road at the battle panel's speed, and deals damage to targets they
 * touch.
 */
#include "battle/player/AutoMove.h"

#include "battle/Target.h"
#include "battle/flow/UI_BattlePanel.h"
#include "engine/scene/Fields.h"

namespace game {

REGISTER_COMPONENT(RoadRider);
REGISTER_COMPONENT(AutoMove);

void RoadRider::ReadRoadSpeed() {
  // Read on enabling and at the start, not each frame; without a panel the old value stays.
  if (UI_BattlePanel::Instance) _speed = UI_BattlePanel::Instance->SceneSpeed;
}

void RoadRider::Update() {
  if (UI_BattlePanel::Instance && UI_BattlePanel::Instance->IsSceneMoving) node->Move(kBack * _speed * Time::Delta());
}

void AutoMove::Describe(Fields& fields) { BIND(fields, socketdamage, zombieType); }

void AutoMove::ContactEntered(Collider& other) {
  if (const Ref<Target> target = Target::Of(other)) target->TakeHit(static_cast<float>(socketdamage), false);
}

}  // namespace game
