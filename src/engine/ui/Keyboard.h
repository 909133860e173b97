#pragma once

#include <string>
#include <variant>

#include "engine/scene/World.h"

namespace engine {

class InputField;

/// Carries what the player types to the input field that has the focus. The platform queues it, and the next frame
/// begins by delivering it.
class Keyboard final : public System {
 public:
  enum class Key { Backspace, Enter, Escape };

  static Keyboard& Current() { return World::Current().Get<Keyboard>(); }

  /// UTF-8.
  void Type(std::string text) { queue_.emplace_back(std::move(text)); }
  void Press(Key key) { queue_.emplace_back(key); }

  /// Absent while nothing is being edited.
  Ref<InputField> Focused() const;
  /// Ends the edit of the field that had the focus before.
  void Focus(const Ref<InputField>& field);
  /// A press anywhere but on the focused field ends its edit.
  void BlurUnlessAt(const Ref<Node>& pressed);

  void Run(Phase phase) override;

 private:
  std::vector<std::variant<std::string, Key>> queue_;
  Ref<Component> focused_;
};

}  // namespace engine
