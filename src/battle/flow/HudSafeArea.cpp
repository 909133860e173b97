#include "battle/flow/HudSafeArea.h"

#include <array>
#include <limits>

#include "engine/scene/Fields.h"
#include "engine/ui/Rect.h"

namespace game {
namespace {

/// Pushing one box off a control may push it onto another.
constexpr int kPasses = 3;

Bounds2 Moved(Bounds2 box, Vec2 by) { return {box.min + by, box.max + by}; }

bool Overlap(const Bounds2& a, const Bounds2& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

bool Inside(const Bounds2& box, const Bounds2& area) {
  constexpr float kSlack = 0.01f;
  return box.min.x >= area.min.x - kSlack && box.max.x <= area.max.x + kSlack && box.min.y >= area.min.y - kSlack &&
         box.max.y <= area.max.y + kSlack;
}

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

void AddDrawn(const Node& node, Bounds2& box) {
  if (const Ref<Rect> rect = node.Get<Rect>(); rect && rect->Size() != Vec2(0)) Union(box, rect->CanvasBounds());
  for (int i = 0; i < node.ChildCount(); ++i) {
    if (const Ref<Node> child = node.Child(i); child->IsActive()) AddDrawn(*child, box);
  }
}

}  // namespace

REGISTER_COMPONENT(HudSafeArea);

void HudSafeArea::Describe(Fields& fields) { BIND(fields, margin, top, keepClear); }

Vec2 HudSafeArea::Shift(Bounds2 box) const {
  const Vec2 half = kCanvasSize / 2.0f;
  const Bounds2 area{-half + margin, Vec2(half.x - margin, half.y - top)};
  const Bounds2 start = box;
  box = Moved(box,
              {Into(box.min.x, box.max.x, area.min.x, area.max.x), Into(box.min.y, box.max.y, area.min.y, area.max.y)});
  for (int pass = 0; pass < kPasses; ++pass) {
    bool clear = true;
    for (const Ref<Node>& control : keepClear) {
      if (!control || !control->IsActiveInScene()) continue;
      Bounds2 kept{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
      AddDrawn(*control, kept);
      kept = {kept.min - margin, kept.max + margin};
      if (kept.min.x > kept.max.x || !Overlap(box, kept)) continue;
      clear = false;
      // The shortest way off that stays on the screen.
      const std::array<Vec2, 4> ways{Vec2(kept.min.x - box.max.x, 0), Vec2(kept.max.x - box.min.x, 0),
                                     Vec2(0, kept.min.y - box.max.y), Vec2(0, kept.max.y - box.min.y)};
      const Vec2* best = nullptr;
      for (const Vec2& way : ways) {
        if (!Inside(Moved(box, way), area)) continue;
        if (!best || glm::length(way) < glm::length(*best)) best = &way;
      }
      if (best) box = Moved(box, *best);
    }
    if (clear) break;
  }
  return box.min - start.min;
}

Bounds2 DrawnBounds(const Node& node) {
  Bounds2 box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  AddDrawn(node, box);
  return box;
}

}  // namespace game
