/*
 * Turns nodes by a speed scaled with the frame time, and forwards one clip event to a signal.
 */
#include "core/framework/SmallBehaviours.h"

#include <cmath>

#include "engine/scene/Fields.h"

namespace game {

REGISTER_COMPONENT(AutoRotate);
REGISTER_COMPONENT(SowRotate);
REGISTER_COMPONENT(AnimationEvent);
REGISTER_COMPONENT(shader);

void AutoRotate::Describe(Fields& fields) { BIND(fields, Speed); }

void AutoRotate::Update() { node->Turn({0, Speed * Time::Delta(), 0}); }

void SowRotate::Describe(Fields& fields) { BIND(fields, speed); }

void SowRotate::Start() { angle = node->Euler(); }

void SowRotate::Update() {
  // The wrap keeps the angle small, so the float loses no precision over a long run: 350 + 20
  // becomes 10.
  angle.y = std::fmod(angle.y + speed * Time::Delta(), 360.0f);
  node->SetEuler(angle);
}

void AnimationEvent::ClipEvent(std::string_view name) {
  if (name == "Atk") Atk();
}

}  // namespace game
