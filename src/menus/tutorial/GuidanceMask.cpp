/*
 * Aims the tutorial mask at one element: shader parameters shrink the visible hole onto the
 * element's bounds, and a pointer filter, if the node has one, opens the element to touches.
 */
#include "menus/tutorial/GuidanceMask.h"

#include "engine/scene/Scenes.h"

namespace game {

REGISTER_COMPONENT(GuidanceEventPenetrate);

bool GuidanceEventPenetrate::IsRaycastLocationValid(Vec2 screenPoint) const {
  // With no target the mask stops the pointer everywhere.
  return !_targetImage || !RectOf(_targetImage).Contains(screenPoint);
}

void RectGuidanceController::MAwake() {
  if (const auto filter = node->Get<GuidanceEventPenetrate>()) filter->SetTargetImage(Target);

  const Bounds2 target = RectOf(Target).CanvasBounds();
  const Vec2 centre = (target.min + target.max) / 2.0f;
  _targetOffset = target.max - centre;
  node->Get<Image>()->parameters["_Center"] = {centre, 0, 0};

  // One diagonal's corners decide the width, the other's the height.
  const std::array<Vec2, 4> corners = RectOf(Scenes::Current().Find("Canvas")).Corners();
  // The distance to a corner is at least the gap to either edge that meets there, so the hole
  // starts beyond the screen: a corner 540 across and 960 up from the centre gives about 1101.
  for (int corner = 0; corner < std::ssize(corners); ++corner) {
    float& reach = _currentOffset[corner % 2];
    reach = std::max(reach, glm::distance(corners[corner], centre));
  }
  WriteHalfSize();
}

void RectGuidanceController::Update() {
  bool moved = false;
  for (const int axis : {0, 1}) {
    const float next =
        SmoothDamp(_currentOffset[axis], _targetOffset[axis], _shrinkVelocity[axis], _shrinkTime, Time::Delta());
    // Once both axes have settled, the shader is left alone.
    if (Approximately(next, _currentOffset[axis])) continue;
    _currentOffset[axis] = next;
    moved = true;
  }
  if (moved) WriteHalfSize();
}

void RectGuidanceController::WriteHalfSize() {
  ShaderParameters& parameters = node->Get<Image>()->parameters;
  parameters["_SliderX"] = Vec4(_currentOffset.x);
  parameters["_SliderY"] = Vec4(_currentOffset.y);
}

}  // namespace game
