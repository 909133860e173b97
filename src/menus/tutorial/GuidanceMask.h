#pragma once

#include "core/framework/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"

// The two behaviours of the tutorial's dark mask: one for the hole that the eye sees, one for the pointer's.
namespace game {

/// Lets the pointer through the mask only over the guided element.
class GuidanceEventPenetrate final : public Behaviour, public PointerFilter {
 public:
  void SetTargetImage(Ref<Image> target) { _targetImage = std::move(target); }
  /// Whether the mask stops the pointer there.
  bool IsRaycastLocationValid(Vec2 screenPoint) const;

  bool TakesPoint(Vec2 screenPoint) override { return IsRaycastLocationValid(screenPoint); }

 private:
  Ref<Image> _targetImage;
};

/// Shrinks the mask's hole from more than the whole screen onto the guided element.
class RectGuidanceController final : public Behaviour {
 public:
  Ref<Image> Target;
  void SetTarget(Ref<Image> element) { Target = std::move(element); }

  /// Centres the hole on `Target` and opens it wide.
  void MAwake();

  void Update() override;

 private:
  void WriteHalfSize();

  // Half sizes of the hole, on the canvas.
  Vec2 _targetOffset{0};
  Vec2 _currentOffset{0};
  Vec2 _shrinkVelocity{0};
  float _shrinkTime = 0.3f;
};

}  // namespace game
