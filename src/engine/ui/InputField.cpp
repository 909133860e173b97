/*
 * Keeps the text of a one-line field and mirrors it in a label, a placeholder and a caret. Typing
 * and erasing go through SetText, which filters, stores, redraws and then signals. The focus
 * itself lives in Keyboard, which calls LoseFocus once it has moved on.
 */
#include "engine/ui/InputField.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Keyboard.h"

namespace engine {
namespace {

constexpr float kBlinkSeconds = 0.5f;
constexpr float kCaretGap = 5;

}  // namespace

REGISTER_COMPONENT(InputField);

void InputField::Describe(Fields& fields) {
  fields.Add("text", text_);
  BIND(fields, label, maxLength, integer);
  BIND_OPTIONAL(fields, placeholder, caret);
}

void InputField::SetText(const std::string& text) {
  std::u32string kept;
  for (const char32_t character : DecodeUtf8(text)) {
    // A minus counts only while nothing has been kept: for an integer field "1-2" becomes "12".
    const bool numeric = (character >= '0' && character <= '9') || (character == '-' && kept.empty());
    if (std::ssize(kept) < maxLength && (integer ? numeric : character >= ' ')) kept += character;
  }
  const std::string accepted = EncodeUtf8(kept);
  // Text that comes out the same raises no signal.
  if (std::exchange(text_, accepted) == accepted) return;
  Refresh();
  onValueChanged(accepted);
}

void InputField::EraseLast() {
  // Decoded first, so that a character of several bytes goes as a whole.
  const std::u32string characters = DecodeUtf8(text_);
  if (!characters.empty()) SetText(EncodeUtf8(characters.substr(0, characters.size() - 1)));
}

bool InputField::IsFocused() const { return Keyboard::Current().Focused().Get() == this; }

void InputField::EndEdit() {
  if (IsFocused()) Keyboard::Current().Focus(nullptr);
}

void InputField::OnPointerDown(const PointerEvent&) {
  Keyboard::Current().Focus(this);
  Refresh();
}

void InputField::LoseFocus() {
  Refresh();
  // A copy, so that a handler may set the text while the signal is still being told.
  onEndEdit(std::string(text_));
}

void InputField::Refresh() {
  label->SetText(text_);
  if (placeholder) placeholder->SetActive(text_.empty() && !IsFocused());
  if (!caret) return;
  // Ends the blink that runs, so that there is one at a time and the caret stays lit just after a
  // change.
  StopAllRoutines();
  caret->SetEnabled(IsFocused());
  if (!IsFocused()) return;
  const float end = RectOf(label).LocalBounds().min.x + label->Block().extent.x + kCaretGap;
  caret->node->SetPosition(label->node->ToWorld({end, 0, 0}));
  StartRoutine(Blink());
}

Routine InputField::Blink() {
  while (true) {
    co_await RealSeconds(kBlinkSeconds);
    caret->SetEnabled(!caret->IsEnabled());
  }
}

}  // namespace engine
