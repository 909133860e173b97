#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace engine {

/// A choice among a few texts. A click opens their list over everything else, as "DropdownList" with the rows
/// "Option0", "Option1" and so on; a click on one of them or anywhere else closes it.
class Dropdown final : public Button {
 public:
  std::vector<std::string> options;
  /// Shows the chosen option.
  Ref<Text> caption;
  /// The inactive pattern of the open list: a layout whose first child, a Toggle with a Text, is that of a row.
  Ref<Node> list;
  /// Reports every change, whether the player or code made it.
  Signal<int> onValueChanged;

  int Value() const { return value_; }
  /// Kept among the options.
  void SetValue(int value);
  void SetValueSilently(int value);
  void Close();

  void Describe(Fields& fields) override;
  void Created() override { SetValueSilently(value_); }
  void Disabled() override { Close(); }

 private:
  void Clicked() override;
  void AddRow(Node& pattern, int index);

  int value_ = 0;
  /// Covers the canvas while the list is open, and holds it.
  Ref<Node> cover_;
};

}  // namespace engine
