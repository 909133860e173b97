/*
 * Swings a shader's rim power up and down between two limits while enabled, starting from the
 * lower one each time.
 */
#include "battle/player/ExplodeShine.h"

#include "engine/render/ModelRenderer.h"
#include "engine/scene/Fields.h"

namespace game {

REGISTER_COMPONENT(ExplodeShine);

namespace {

constexpr float kMinPower = 0.3f;
constexpr float kMaxPower = 3;
constexpr float kStepPerFrame = 0.1f;

}  // namespace

void ExplodeShine::Describe(Fields& fields) { BIND(fields, Render); }

void ExplodeShine::Enabled() {
  Render->SetEnabled(true);
  _currentValue = kMinPower;
  _isBigger = true;
}

void ExplodeShine::Update() {
  // The swing goes by frames, not seconds: 0.1 a frame takes about 27 frames each way. The value
  // may pass a limit slightly before it turns.
  _currentValue += _isBigger ? kStepPerFrame : -kStepPerFrame;
  if (_currentValue > kMaxPower) _isBigger = false;
  if (_currentValue < kMinPower) _isBigger = true;
  Render->parameters["_RimPower"] = Vec4(_currentValue);
}

}  // namespace game
