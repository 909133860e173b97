/*
 * Turns queued pointer input into calls on the handlers of the nodes beneath it. Follow moves the
 * position, the hover and a drag; Press picks the nodes that this press concerns; Release decides
 * between a click and a drop. Those nodes are kept until the next press, wherever the pointer goes
 * meanwhile.
 */
#include "engine/ui/Pointer.h"

#include <algorithm>

#include "engine/ui/HitTest.h"
#include "engine/ui/Keyboard.h"

namespace engine {
namespace {

/// By value: a handler may cause the pointer's own event to change.
template <class Handler>
void Send(Ref<Node> node, void (Handler::*handle)(const PointerEvent&), PointerEvent event) {
  if (!node) return;
  node->Notify([&](Component& component) {
    auto* handler = dynamic_cast<Handler*>(&component);
    if (handler && component.IsLive()) (handler->*handle)(event);
  });
}

// Climbs from the node itself through its parents, so a press on a button's label finds the
// button.
template <class Handler>
Ref<Node> Nearest(Ref<Node> node) {
  while (node && !Handles<Handler>(*node)) node = node->Parent();
  return node;
}

}  // namespace

void Pointer::SendClick(AnyNode node) const { Send(*node, &ClickHandler::OnPointerClick, {position_, position_}); }
void Pointer::SendDown(AnyNode node) const { Send(*node, &PressHandler::OnPointerDown, {position_, position_}); }

void Pointer::Run(Phase phase) {
  if (phase != Phase::Pointer || queue_.empty()) return;
  for (const auto& [action, point] : std::exchange(queue_, {})) {
    if (action == Action::Down && down_) continue;
    // Cancel brings no point of its own, and following its zero would send the pointer to the
    // bottom left corner.
    if (action != Action::Cancel) Follow(point);
    if (action == Action::Down) Press();
    if (down_ && (action == Action::Up || action == Action::Cancel)) Release(action == Action::Up);
  }
}

void Pointer::Press() {
  down_ = true;
  strayed_ = false;
  event_ = {position_, position_};
  const Ref<Node> hit = HitTest(position_);
  // Comes before the handlers are told, so that a field which takes the focus in OnPointerDown
  // keeps it.
  Keyboard::Current().BlurUnlessAt(hit);
  pressed_ = Nearest<PressHandler>(hit);
  clickable_ = Nearest<ClickHandler>(hit);
  draggable_ = Nearest<DragHandler>(hit);
  Send(pressed_, &PressHandler::OnPointerDown, event_);
}

void Pointer::Follow(Vec2 point) {
  position_ = point;
  if (down_) {
    // Once set it stays set, so coming back to the start does not end the drag. Until then event_
    // keeps the place of the press: down at x 100, then 110, then 130 gives a first delta of 30.
    strayed_ |= glm::distance(point, event_.pressPosition) > kDragThreshold;
    if (!strayed_ || point == event_.position) return;
  }
  event_.delta = point - std::exchange(event_.position, point);
  Hover(HitTest(point));
  if (!down_ || !draggable_) return;
  if (!std::exchange(dragging_, true)) {
    event_.dragged = draggable_;
    Send(draggable_, &BeginDragHandler::OnBeginDrag, event_);
  }
  Send(draggable_, &DragHandler::OnDrag, event_);
}

void Pointer::Release(bool completes) {
  down_ = false;
  // Found before OnPointerUp runs, since a handler may change what lies there. A tap that wobbled
  // is tested where it went down.
  const Ref<Node> hit = completes ? HitTest(event_.position) : nullptr;
  Send(pressed_, &PressHandler::OnPointerUp, event_);
  if (std::exchange(dragging_, false)) {
    if (draggable_ && draggable_->IsActiveInScene()) Send(Nearest<DropHandler>(hit), &DropHandler::OnDrop, event_);
    // A press that strayed with nothing to drag can still click, if it ends over the same
    // clickable node. After a cancel there is no hit, and so no click.
    Send(draggable_, &DragHandler::OnEndDrag, event_);
  } else if (Nearest<ClickHandler>(hit) == clickable_) {
    Send(clickable_, &ClickHandler::OnPointerClick, event_);
  }
  event_.dragged = nullptr;
  if (!completes) Hover(nullptr);
}

void Pointer::Hover(const Ref<Node>& hit) {
  std::vector<Ref<Node>> now;
  // The parents count as hovered too, so moving from one part of a button to another does not
  // leave the button.
  for (Ref<Node> node = hit; node; node = node->Parent()) now.push_back(node);
  // Replaced before a handler hears of it; the exits are then sent ahead of the enters.
  const std::vector<Ref<Node>> before = std::exchange(hovered_, now);
  for (const Ref<Node>& node : before) {
    if (std::ranges::count(now, node) == 0) Send(node, &HoverHandler::OnPointerExit, event_);
  }
  for (const Ref<Node>& node : now) {
    if (std::ranges::count(before, node) == 0) Send(node, &HoverHandler::OnPointerEnter, event_);
  }
}

}  // namespace engine
