/*
 * Limits how long a row moves after a release, then settles it on a whole cell. Each drag event
 * renews the time allowance, and SetContentAnchoredPosition spends it. When it runs out or the row
 * rests, a pending release is reported and Snap starts.
 */
#include "menus/main/ScrollCanStop.h"

#include <cmath>

#include "engine/scene/Fields.h"
#include "engine/ui/Tweens.h"
#include "menus/main/ScrollMove.h"

namespace game {
namespace {
constexpr float kSnapSeconds = 0.5f;
}

REGISTER_COMPONENT(ScrollCanStop);

void ScrollCanStop::Describe(Fields& fields) {
  ScrollView::Describe(fields);
  BIND(fields, Width, inertiaMaxTime);
}

void ScrollCanStop::Halt() {
  StopMovement();
  _tween.Kill();
  released_ = false;
}

void ScrollCanStop::OnBeginDrag(const PointerEvent& event) {
  ScrollView::OnBeginDrag(event);
  Halt();
}

void ScrollCanStop::OnDrag(const PointerEvent& event) {
  ScrollView::OnDrag(event);
  AllowMotion();
}

void ScrollCanStop::OnEndDrag(const PointerEvent& event) {
  ScrollView::OnEndDrag(event);
  released_ = true;
  AllowMotion();
}

void ScrollCanStop::AllowMotion() {
  _scrolledTime = 0;
  _lastPostion = Vec2(0);
}

void ScrollCanStop::SetContentAnchoredPosition(Vec2 position) {
  // Moves from 12.31 to 12.34 both round to 123 tenths, which counts as rest.
  const Vec2 tenths = glm::round(position * 10.0f);
  if (_scrolledTime < inertiaMaxTime && tenths != _lastPostion) {
    ScrollView::SetContentAnchoredPosition(position);
    _scrolledTime += Time::RealDelta();
    _lastPostion = tenths;
    return;
  }
  // Refuses every move until the next drag.
  _scrolledTime = inertiaMaxTime;
  if (!std::exchange(released_, false)) return;
  stopScrollCallback(node);
  Snap();
}

// From where the content is, not from the refused position, which may lie in the next cell.
void ScrollCanStop::Snap() {
  // Truncation goes towards zero: with a width of 125, -300 gives -2.4, then -2, and the row
  // settles at -250.
  const float boundary = Width * std::trunc(content->AnchoredPosition().x / Width);
  _tween = tween::AnchoredMoveX(content, boundary, kSnapSeconds).OnComplete(this, &ScrollCanStop::SetScrollMove);
}

void ScrollCanStop::SetScrollMove() { node->Get<ScrollMove>()->AnnounceSelection(); }

}  // namespace game
