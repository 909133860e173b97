#pragma once

#include "engine/scene/Signal.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

/// A value between two ends, shown as a bar that fills from the left. The player can drag it if it is interactable.
class Slider final : public Component, public PressHandler, public DragHandler, public PointerFilter {
 public:
  Ref<Image> fill;
  /// Rides on the end of the fill.
  Ref<Node> knob;
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  bool interactable = false;
  /// Reports every change, whether the player or code made it.
  Signal<float> onValueChanged;

  float Value() const { return value_; }
  /// Kept between the ends.
  void SetValue(float value);

  void Describe(Fields& fields) override;
  void Enabled() override { Show(); }
  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  void OnDrag(const PointerEvent& event) override;
  bool TakesPoint(Vec2) override { return interactable; }

 private:
  void Show();

  float value_ = 0;
};

}  // namespace engine
