/*
 * Hands queued typing to the focused field in the Pointer phase, in the order in which it came.
 * Focus stores the new field before it tells the old one, which therefore already finds itself
 * unfocused.
 */
#include "engine/ui/Keyboard.h"

#include "engine/scene/Faults.h"
#include "engine/ui/InputField.h"

namespace engine {

Ref<InputField> Keyboard::Focused() const { return focused_.As<InputField>(); }

void Keyboard::Focus(const Ref<InputField>& field) {
  const Ref<InputField> before = Focused();
  if (before == field) return;
  focused_ = field;
  if (before) faults::Guard(before.Get(), [&] { before->LoseFocus(); });
}

void Keyboard::BlurUnlessAt(const Ref<Node>& pressed) {
  if (focused_ && !(pressed && pressed->IsWithin(*focused_->node))) Focus(nullptr);
}

void Keyboard::Run(Phase phase) {
  if (phase != Phase::Pointer) return;
  for (const auto& input : std::exchange(queue_, {})) {
    // Looked up anew for each input, as Enter ends the edit. What follows it is dropped if no
    // field has the focus by then.
    const Ref<InputField> field = Focused();
    if (!field) return;
    faults::Guard(field.Get(), [&] {
      if (const auto* typed = std::get_if<std::string>(&input)) {
        field->SetText(field->GetText() + *typed);
      } else if (std::get<Key>(input) == Key::Backspace) {
        field->EraseLast();
      } else {
        field->EndEdit();
      }
    });
  }
}

}  // namespace engine
