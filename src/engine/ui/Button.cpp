/*
 * Turns pointer events into brightness and clicks, and passes a group's active slot from toggle to
 * toggle. Shade spreads one brightness over the graphics under the node. Toggle's changes of state
 * go through Set, which first switches off the group's active toggle, then has Show update the
 * slot and the two looks.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Graphic.h"

namespace engine {

REGISTER_COMPONENT(Button);
REGISTER_COMPONENT(Toggle);
REGISTER_COMPONENT(ToggleGroup);

void Button::Describe(Fields& fields) {
  fields.Add("interactable", interactable_);
  BIND(fields, pressedBrightness, dimBrightness);
}

void Button::SetInteractable(bool interactable) {
  interactable_ = interactable;
  Shade(false);
}

void Button::OnPointerClick(const PointerEvent&) {
  if (interactable_) Clicked();
}

void Button::Shade(bool held) {
  const float brightness = !interactable_ ? dimBrightness : held ? pressedBrightness : 1;
  if (std::exchange(brightness_, brightness) == brightness) return;
  for (const Ref<Graphic>& graphic : node->GetAllInChildren<Graphic>(Node::Search::InactiveToo)) {
    graphic->brightness = brightness;
  }
}

void ToggleGroup::Describe(Fields& fields) {
  BIND(fields, allowSwitchOff);
  // Declared so that a clone knows its active toggle before that toggle has woken.
  fields.Add("active", active_, false);
}

void Toggle::Describe(Fields& fields) {
  Button::Describe(fields);
  fields.Add("isOn", isOn_);
  BIND_OPTIONAL(fields, group, onLook, offLook);
}

void Toggle::Clicked() {
  // In a group that forbids switching off, a click on the toggle that is on changes nothing, yet
  // onClick still fires.
  if (!isOn_ || !group || group->allowSwitchOff) SetOn(!isOn_);
  onClick();
}

void Toggle::Set(bool on, bool report) {
  // A loop, because the handlers of the one that goes off may switch on yet another.
  while (on && !isOn_ && group && group->active_) std::exchange(group->active_, nullptr)->Set(false, report);
  // The new state is stored before Show and the handlers run, so a handler reads the new value,
  // and setting it again ends here unreported.
  if (std::exchange(isOn_, on) == on) return;
  Show();
  if (report) onValueChanged(on);
}

void Toggle::Show() {
  if (group && isOn_) group->active_ = this;
  if (group && !isOn_ && group->active_.Get() == this) group->active_ = nullptr;
  if (onLook) onLook->SetActive(isOn_);
  if (offLook) offLook->SetActive(!isOn_);
}

}  // namespace engine
