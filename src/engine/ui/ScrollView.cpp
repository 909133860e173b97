#include "engine/ui/ScrollView.h"

#include <cmath>

#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

/// Canvas units a second below which the content stands still.
constexpr float kSlowest = 2;
/// The distance from its end at which the spring lets the content go.
constexpr float kNearEnough = 0.05f;
/// How closely the content follows a finger that has just pulled it past its end.
constexpr float kGive = 0.55f;
/// How quickly the speed of a fling follows that of the finger, per second.
constexpr float kSpeedTracking = 15;
constexpr int kStepsToRest = 2;

}  // namespace

REGISTER_COMPONENT(ScrollView);

void ScrollView::Describe(Fields& fields) {
  BIND(fields, content, horizontal, vertical, movement, elasticity, inertia, deceleration);
}

void ScrollView::Disabled() {
  dragging_ = false;
  StopMovement();
}

Bounds2 ScrollView::Range() const {
  const Rect& view = RectOf(*node);
  const Vec2 scale = content->node->LocalScale();
  // Where the content's bottom left would be at the anchored position (0, 0). Between the view and the content there
  // may be nodes that shift it, but none that turn or scale it.
  Vec2 corner = content->LocalBounds().min * scale - content->AnchoredPosition();
  for (Ref<Node> step = content->node; step && step != node; step = step->Parent())
    corner += Vec2(step->LocalPosition());

  const Vec2 excess = content->Size() * scale - view.Size();
  const Vec2 highest = view.LocalBounds().min - corner + glm::max(-excess, 0.0f) * content->Pivot();
  return {highest - glm::max(excess, 0.0f), highest};
}

Vec2 ScrollView::AlongAxes(Vec2 moved) const {
  const Vec2 now = content->AnchoredPosition();
  return {horizontal ? moved.x : now.x, vertical ? moved.y : now.y};
}

Vec2 ScrollView::Resting(Vec2 position) const {
  if (movement == ScrollMovement::Free) return position;
  const Bounds2 range = Range();
  return AlongAxes(glm::clamp(position, range.min, range.max));
}

Vec2 ScrollView::NormalizedPosition() const {
  const Bounds2 range = Range();
  return (range.max - content->AnchoredPosition()) / glm::max(range.max - range.min, 1.0f);
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  const Bounds2 range = Range();
  StopMovement();
  content->SetAnchoredPosition(AlongAxes(glm::mix(range.max, range.min, position)));
}

void ScrollView::SetContentAnchoredPosition(Vec2 position) { content->SetAnchoredPosition(position); }

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  dragging_ = IsLive();
  StopMovement();
  grabbedAt_ = RectOf(this).ScreenToLocal(event.pressPosition);
  contentWhenGrabbed_ = content->AnchoredPosition();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!dragging_) return;
  const Rect& view = RectOf(this);
  const Vec2 wanted = AlongAxes(contentWhenGrabbed_ + view.ScreenToLocal(event.position) - grabbedAt_);
  const Vec2 resting = Resting(wanted);
  // The further it is pulled the less it gives, and never by more than the view's size.
  const Vec2 pull = movement == ScrollMovement::Elastic ? (wanted - resting) * kGive : Vec2(0);
  SetContentAnchoredPosition(resting + pull / (1.0f + glm::abs(pull) / glm::max(view.Size(), 1.0f)));
}

void ScrollView::OnEndDrag(const PointerEvent&) {
  if (!std::exchange(dragging_, false)) return;
  stepsToRest_ = kStepsToRest;
  if (!inertia) StopMovement();
}

void ScrollView::StepMotion() {
  const float seconds = Time::RealDelta();
  if (seconds <= 0) return;
  const Vec2 before = lastPosition_.value_or(content->AnchoredPosition());
  if (dragging_) {
    const Vec2 speed = (content->AnchoredPosition() - before) / seconds;
    velocity = glm::mix(speed, velocity, std::exp(-kSpeedTracking * seconds));
  } else {
    Coast(seconds);
  }
  lastPosition_ = content->AnchoredPosition();
  if (*lastPosition_ != before) onValueChanged(NormalizedPosition());
}

void ScrollView::Coast(float seconds) {
  Vec2 position = content->AnchoredPosition();
  const Vec2 resting = Resting(position);
  if (velocity != Vec2(0) || glm::distance(position, resting) > kNearEnough) stepsToRest_ = kStepsToRest + 1;
  if (stepsToRest_ == 0) return;
  --stepsToRest_;

  for (int axis = 0; axis < 2; ++axis) {
    if (movement == ScrollMovement::Elastic && position[axis] != resting[axis]) {
      position[axis] = SmoothDamp(position[axis], resting[axis], velocity[axis], elasticity, seconds);
      if (std::abs(position[axis] - resting[axis]) > kNearEnough) continue;
      position[axis] = resting[axis];
      velocity[axis] = 0;
    } else {
      velocity[axis] *= std::pow(deceleration, seconds);
      if (!inertia || std::abs(velocity[axis]) < kSlowest) velocity[axis] = 0;
      position[axis] += velocity[axis] * seconds;
    }
  }
  position = AlongAxes(position);
  SetContentAnchoredPosition(movement == ScrollMovement::Clamped ? Resting(position) : position);
}

}  // namespace engine
