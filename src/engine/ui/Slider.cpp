/*
 * Turns a drag along the fill's rect into a value, and shows that value as the fill's fraction and
 * the knob's place.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(Slider);

void Slider::Describe(Fields& fields) {
  fields.Add("value", value_);
  BIND(fields, fill, minValue, maxValue, wholeNumbers, interactable);
  BIND_OPTIONAL(fields, knob);
}

void Slider::SetValue(float value) {
  // Limits come after rounding, so they hold even when not whole: 2.6 with a maximum of 2.5 gives
  // 2.5.
  value = std::fmin(std::fmax(wholeNumbers ? std::round(value) : value, minValue), maxValue);
  const bool changed = std::exchange(value_, value) != value;
  Show();
  if (changed) onValueChanged(value);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (!interactable) return;
  const Rect& track = RectOf(fill);
  // On a track 200 wide with a centred pivot, x = -50 gives -0.25 + 0.5, a quarter of the way.
  SetValue(glm::mix(minValue, maxValue, track.ScreenToLocal(event.position).x / track.Width() + track.Pivot().x));
}

void Slider::Show() {
  fill->fill = maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0;
  if (!knob) return;
  const Rect& track = RectOf(fill);
  const float end = fill->node->LocalPosition().x + (fill->fill - track.Pivot().x) * track.Width();
  knob->SetLocalPosition({end, knob->LocalPosition().y, 0});
}

}  // namespace engine
