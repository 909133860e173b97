#include "battle/flow/HudSafeArea.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/scene/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Rect.h"

namespace game {
namespace {

constexpr Bounds2 kNothing{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};

/// Into the area along one axis; a box too big for it keeps its low side in.
float Into(float low, float high, float areaLow, float areaHigh) {
  if (low < areaLow) return areaLow - low;
  if (high > areaHigh) return areaHigh - high;
  return 0;
}

void Union(Bounds2& box, const Bounds2& more) {
  box.min = glm::min(box.min, more.min);
  box.max = glm::max(box.max, more.max);
}

/// A group faded right out paints nothing under it.
bool FadedOut(const Node& node) {
  const Ref<CanvasGroup> group = node.Get<CanvasGroup>();
  return group && group->alpha <= 0;
}

/// Whether the node shows, as far as the groups above it let it.
bool Seen(const Node& node) {
  for (Ref<Node> at = node.Parent(); at; at = at->Parent()) {
    if (FadedOut(*at)) return false;
  }
  return !FadedOut(node);
}

void AddDrawn(const Node& node, Bounds2& box) {
  if (const Ref<Rect> rect = node.Get<Rect>(); rect && rect->Size() != Vec2(0)) Union(box, rect->CanvasBounds());
  for (int i = 0; i < node.ChildCount(); ++i) {
    if (const Ref<Node> child = node.Child(i); child->IsActive() && !FadedOut(*child)) AddDrawn(*child, box);
  }
}

}  // namespace

REGISTER_COMPONENT(HudSafeArea);

void HudSafeArea::Describe(Fields& fields) { BIND(fields, margin, top, keepClear); }

// The nearest place lies, along each axis, where the box was or where one of its sides touches a side of the area or
// of something kept clear; so those are all the places tried.
Vec2 HudSafeArea::Shift(Bounds2 box, bool offTheBars) const {
  const Vec2 half = kCanvasSize / 2.0f;
  const Bounds2 area{-half + margin, Vec2(half.x - margin, half.y - top)};
  const Vec2 size = box.max - box.min;

  std::vector<Bounds2> kept = Controls();
  if (offTheBars) {
    if (fighterBar_) kept.push_back(Widened(*fighterBar_));
    for (const Ref<Node>& bar : bars_) {
      if (bar && bar->IsActiveInScene()) kept.push_back(Widened(DrawnBounds(*bar)));
    }
  }

  const Vec2 inside(Into(box.min.x, box.max.x, area.min.x, area.max.x),
                    Into(box.min.y, box.max.y, area.min.y, area.max.y));
  std::vector<float> xs{box.min.x + inside.x, area.min.x, area.max.x - size.x};
  std::vector<float> ys{box.min.y + inside.y, area.min.y, area.max.y - size.y};
  for (const Bounds2& drawn : kept) {
    xs.insert(xs.end(), {drawn.min.x - size.x, drawn.max.x});
    ys.insert(ys.end(), {drawn.min.y - size.y, drawn.max.y});
  }

  constexpr float kSlack = 0.01f;
  Vec2 best = inside;
  float nearest = std::numeric_limits<float>::max();
  for (const float x : xs) {
    if (x < area.min.x - kSlack || x + size.x > area.max.x + kSlack) continue;
    for (const float y : ys) {
      if (y < area.min.y - kSlack || y + size.y > area.max.y + kSlack) continue;
      const Vec2 shift = Vec2(x, y) - box.min;
      const Bounds2 moved{box.min + shift, box.max + shift};
      const float distance = glm::length(shift);
      if (distance >= nearest) continue;
      if (std::ranges::none_of(kept, [&](const Bounds2& drawn) { return Meet(moved, drawn); })) {
        best = shift;
        nearest = distance;
      }
    }
  }
  return best;
}

// Every bar over the crowd asks in every frame, so the controls are measured once a frame.
const std::vector<Bounds2>& HudSafeArea::Controls() const {
  if (std::exchange(controlsFrame_, Time::Frame()) == Time::Frame()) return controls_;
  controls_.clear();
  for (const Ref<Node>& control : keepClear) {
    if (!control || !control->IsActiveInScene() || !Seen(*control)) continue;
    const Bounds2 drawn = DrawnBounds(*control);
    if (drawn.min.x <= drawn.max.x) controls_.push_back(Widened(drawn));
  }
  return controls_;
}

bool Meet(const Bounds2& a, const Bounds2& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

Bounds2 DrawnBounds(const Node& node) {
  Bounds2 box = kNothing;
  AddDrawn(node, box);
  return box;
}

}  // namespace game
