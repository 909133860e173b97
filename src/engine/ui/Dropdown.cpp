/*
 * Builds the open list anew on each click, under a cover as large as the canvas, and tears it down
 * in Close. The cover is itself a button, so a click beside the list closes it, while each row
 * closes the list and then sets its own index.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"

namespace engine {

REGISTER_COMPONENT(Dropdown);

void Dropdown::Describe(Fields& fields) {
  Button::Describe(fields);
  fields.Add("value", value_);
  BIND(fields, options, caption, list);
}

void Dropdown::SetValue(int value) {
  const int before = value_;
  SetValueSilently(value);
  if (value_ != before) onValueChanged(value_);
}

void Dropdown::SetValueSilently(int value) {
  // The lower bound is applied last, so that no options give 0, not -1. With three options, 7
  // becomes 2.
  value_ = std::max(0, std::min(value, static_cast<int>(options.size()) - 1));
  caption->SetText(options.empty() ? "" : options[value_]);
}

void Dropdown::Close() {
  if (!cover_) return;
  cover_->SetActive(false);
  std::exchange(cover_, nullptr)->Destroy();
}

void Dropdown::Clicked() {
  Close();
  cover_ = Node::Create("DropdownList", node->GetInParents<Canvas>()->node);
  cover_->Add<Rect>()->SetSize(kCanvasSize);
  const Ref<Button> outside = cover_->Add<Button>();
  // Keeps the cover from darkening the list, which lies under it in the tree.
  outside->pressedBrightness = 1;
  outside->onClick.Add(this, &Dropdown::Close);

  const Ref<Node> open = list->Clone(node);
  const Vec2 size = RectOf(open).Size();
  open->SetParent(cover_);
  RectOf(open).SetSize(size);
  const Ref<Node> pattern = open->Child(0);
  for (int i = 0; i < std::ssize(options); ++i) AddRow(*pattern, i);
  // Hidden only after the rows are cloned, so that they are copied while it is still as the list
  // had it.
  pattern->SetActive(false);
  open->SetActive(true);
}

void Dropdown::AddRow(Node& pattern, int index) {
  const Ref<Node> row = pattern.Clone(pattern.Parent());
  row->name = "Option" + std::to_string(index);
  row->GetInChildren<Text>()->SetText(options[index]);
  const Ref<Toggle> toggle = row->Get<Toggle>();
  toggle->SetOn(index == value_);
  // Listens to onClick, not onValueChanged, so choosing the current option again also closes the
  // list.
  toggle->onClick.Add(this, [this, index] {
    Close();
    SetValue(index);
  });
}

}  // namespace engine
