/*
 * Keeps a world-space bar inside the safe part of the canvas. Each frame it projects the bar's
 * middle and half extents, asks HudSafeArea for a shift, turns that back into a move along the
 * camera's axes and reports the box the bar ends up in.
 */
#include "battle/flow/BarOnScreen.h"

#include "battle/flow/HudSafeArea.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"

namespace game {

REGISTER_COMPONENT(BarOnScreen);

void BarOnScreen::Describe(Fields& fields) { BIND(fields, size); }

void BarOnScreen::LateUpdate() {
  // Starts from the resting place each frame, or the shifts would add up.
  node->SetLocalPosition(rest_);
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;

  const Vec3 at = node->Position();
  const Vec3 scale = node->Scale();
  const Vec3 across = camera->node->Right() * (size.x * scale.x / 2);
  const Vec3 up = camera->node->Up() * (size.y * scale.y / 2);
  const Vec2 middle = camera->WorldToCanvas(at);
  const Vec2 halfAcross = camera->WorldToCanvas(at + across) - middle;
  const Vec2 halfUp = camera->WorldToCanvas(at + up) - middle;
  constexpr float kTooThin = 1e-3f;
  // A bar seen edge-on has almost no extent on the canvas, and the divisions below would throw it
  // far away.
  if (std::abs(halfAcross.x) < kTooThin || std::abs(halfUp.y) < kTooThin) return;

  const Vec2 half = glm::abs(halfAcross) + glm::abs(halfUp);
  const Vec2 shift = HudSafeArea::ShiftOf({middle - half, middle + half}, false);
  // Canvas units become world units by proportion: a shift of 20 with a half width of 40 moves the
  // bar by half of across.
  if (shift != Vec2(0)) node->SetPosition(at + across * (shift.x / halfAcross.x) + up * (shift.y / halfUp.y));
  if (HudSafeArea::Instance)
    HudSafeArea::Instance->SetFighterBar(Bounds2{middle + shift - half, middle + shift + half});
}

void BarOnScreen::Disabled() {
  if (HudSafeArea::Instance) HudSafeArea::Instance->SetFighterBar(std::nullopt);
}

}  // namespace game
