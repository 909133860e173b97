#pragma once

#include "engine/scene/Signal.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Text.h"

namespace engine {

/// One line that the player types at the end of. A press on it begins the edit; Enter, Escape or a press elsewhere
/// ends it.
class InputField final : public Component, public PressHandler {
 public:
  Ref<Text> label;
  /// Shown while there is no text and no edit.
  Ref<Node> placeholder;
  /// Blinks after the text, which must be aligned left.
  Ref<Graphic> caret;
  int maxLength = 32;
  /// Takes only digits, and a minus sign in front of them.
  bool integer = false;

  Signal<const std::string&> onValueChanged;
  Signal<const std::string&> onEndEdit;

  const std::string& GetText() const { return text_; }
  /// Leaves out the characters that the field does not take.
  void SetText(const std::string& text);
  void EraseLast();
  bool IsFocused() const;
  void EndEdit();

  void Describe(Fields& fields) override;
  void Enabled() override { Refresh(); }
  void Disabled() override { EndEdit(); }
  void OnPointerDown(const PointerEvent&) override;

 private:
  friend class Keyboard;

  void LoseFocus();
  void Refresh();
  Routine Blink();

  std::string text_;
};

}  // namespace engine
