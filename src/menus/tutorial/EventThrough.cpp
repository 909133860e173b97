/*
 * Arms a signal for the step's touch and, when it fires, sends that touch on to the given node and
 * stops the image from catching the pointer. For kOther no signal is armed, and the image lets the
 * pointer by from the start.
 */
#include "menus/tutorial/EventThrough.h"

#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"

namespace game {

using namespace guide_event;

void EventThrough::Init(Ref<Node> go, std::string type, SetGuideOver callback) {
  _eventGo = std::move(go);
  _eventType = std::move(type);
  _isGuideOver = false;
  _through = _eventType != kOther;
  CatchPointer(_through);
  if (_eventType != kClick && _eventType != kPointDown) return;

  Signal<>& touch = _eventType == kClick ? OnClick : OnMouseDown;
  touch.Add(this, &EventThrough::CanThrough);
  touch.Add(this, std::move(callback));
}

bool EventThrough::IsRaycastLocationValid(Vec2 /*screenPoint*/) {
  if (!_through && !_isGuideOver) Excute();
  return _through;
}

void EventThrough::CanThrough() {
  _through = false;
  Excute();
}

// With no node to forward to, the step still counts as over and the element is released.
void EventThrough::Excute() {
  if (_eventType == kClick) {
    if (_eventGo) Pointer::Current().SendClick(_eventGo);
    OnClick.Clear();
  } else if (_eventType == kPointDown) {
    if (_eventGo) Pointer::Current().SendDown(_eventGo);
    OnMouseDown.Clear();
  }
  _isGuideOver = true;
  CatchPointer(false);
}

void EventThrough::CatchPointer(bool catches) { node->Get<Image>()->takesPointer = catches; }

}  // namespace game
