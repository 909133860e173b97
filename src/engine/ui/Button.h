#pragma once

#include "engine/scene/Signal.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

/// A control that darkens, with everything on it, while it is held, and reports its clicks.
class Button : public Component, public PressHandler, public ClickHandler {
 public:
  /// How bright it is while held; 1 for no change.
  float pressedBrightness = 0.82f;
  /// How bright it is while it is not interactable.
  float dimBrightness = 0.55f;
  Signal<> onClick;

  bool IsInteractable() const { return interactable_; }
  /// A button that is not interactable is dim, still stops the pointer, and reports nothing.
  void SetInteractable(bool interactable);

  void Describe(Fields& fields) override;
  void Enabled() override { Shade(false); }
  void OnPointerDown(const PointerEvent&) override { Shade(true); }
  void OnPointerUp(const PointerEvent&) override { Shade(false); }
  void OnPointerClick(const PointerEvent&) override;

 protected:
  virtual void Clicked() { onClick(); }

 private:
  void Shade(bool held);

  bool interactable_ = true;
  float brightness_ = 1;
};

class Toggle;

/// Keeps one of its toggles on. The old one is switched off, and reports it, before the new one is switched on.
class ToggleGroup final : public Component {
 public:
  /// Whether a click on the toggle that is on switches it off.
  bool allowSwitchOff = false;

  /// Absent while all are off.
  Ref<Toggle> Active() const { return active_; }

  void Describe(Fields& fields) override;

 private:
  friend class Toggle;

  Ref<Toggle> active_;
};

/// A button that is on or off.
class Toggle final : public Button {
 public:
  Ref<ToggleGroup> group;
  /// Shown only while it is on, and only while it is off.
  Ref<Node> onLook;
  Ref<Node> offLook;
  /// Reports every change, whether the player or code made it.
  Signal<bool> onValueChanged;

  bool IsOn() const { return isOn_; }
  void SetOn(bool on) { Set(on, true); }
  void SetOnSilently(bool on) { Set(on, false); }

  void Describe(Fields& fields) override;
  void Loaded() override { Show(); }
  void Created() override { Show(); }

 private:
  void Clicked() override;
  void Set(bool on, bool report);
  void Show();

  bool isOn_ = false;
};

}  // namespace engine
