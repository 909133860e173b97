/*
 * Places a node by an anchor in its parent's rectangle and holds it there as that rectangle
 * changes. Refit turns the anchor into an origin and a span; the local position is then the origin
 * plus the anchored position, and the size is the stored size plus the span. A changed size runs
 * through Resized into the Refit of the children, marking layouts dirty on the way. Pointer
 * positions go the other way, from the screen into the node's own space.
 */
#include "engine/ui/Rect.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/ui/Layout.h"

namespace engine {
namespace {

struct NamedArea {
  std::string_view name;
  Anchor area;
};

// Lower left corner, then upper right. Where the two agree along an axis, the rect does not
// stretch along it.
const NamedArea kAreas[] = {
    {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}}, {"left", {{0, 0.5f}, {0, 0.5f}}},
    {"right", {{1, 0.5f}, {1, 0.5f}}},        {"top", {{0.5f, 1}, {0.5f, 1}}},
    {"bottom", {{0.5f, 0}, {0.5f, 0}}},       {"top-left", {{0, 1}, {0, 1}}},
    {"top-right", {{1, 1}, {1, 1}}},          {"bottom-left", {{0, 0}, {0, 0}}},
    {"bottom-right", {{1, 0}, {1, 0}}},       {"stretch", {{0, 0}, {1, 1}}},
    {"stretch-x", {{0, 0.5f}, {1, 0.5f}}},    {"stretch-y", {{0.5f, 0}, {0.5f, 1}}},
    {"stretch-top", {{0, 1}, {1, 1}}},        {"stretch-bottom", {{0, 0}, {1, 0}}},
    {"stretch-left", {{0, 0}, {0, 1}}},       {"stretch-right", {{1, 0}, {1, 1}}},
};

Bounds2 ParentArea(const Node& node) {
  const Ref<Node> parent = node.Parent();
  if (!parent) return {kCanvasSize * -0.5f, kCanvasSize * 0.5f};
  const Ref<Rect> rect = parent->Get<Rect>();
  return rect ? rect->LocalBounds() : Bounds2{};
}

void MarkLayoutDirty(const Ref<Node>& node) {
  if (!node) return;
  if (const Ref<Layout> layout = node->Get<Layout>()) layout->MarkDirty();
}

}  // namespace

REGISTER_COMPONENT(Rect);

void Anchor::Read(const Data& data) {
  if (data.IsString()) {
    const auto* named = std::ranges::find(kAreas, data.String(), &NamedArea::name);
    if (named == std::end(kAreas)) data.Fail("there is no such place in a rectangle");
    *this = named->area;
  } else if (data.List().size() == 2) {
    ReadValue(min, data);
    max = min;
  } else {
    Vec4 corners;
    ReadValue(corners, data);
    *this = {{corners.x, corners.y}, {corners.z, corners.w}};
  }
}

void Spot::Read(const Data& data) {
  Anchor area;
  area.Read(data);
  if (area.min != area.max) data.Fail("expected a point");
  at = area.min;
}

void Rect::Placement::Read(const Data& data) { ReadValue(written, data); }

void Rect::Describe(Fields& fields) {
  fields.Add("anchor", anchor_);
  fields.Add("pivot", pivot_);
  fields.Add("size", size_);
  fields.Add("position", placement_);
  BIND(fields, ignoreLayout);
}

void Rect::Loaded() {
  planted_ = true;
  // Added to the origin as it stands; Refit then carries the sum over to the origin that the
  // parent gives.
  SetAnchoredPosition(AnchoredPosition() + placement_.written);
  Refit();
}

void Rect::Enabled() {
  Refit();
  DisturbLayout();
}

void Rect::Disabled() { DisturbLayout(); }

// A clone keeps its anchored position. A node that changes parents has been placed already, and stays there.
void Rect::Reparented() {
  const Vec3 placed = node->LocalPosition();
  Refit();
  if (planted_) {
    // Refit has shifted the node to keep its anchored position. Putting it back makes the anchored
    // position change instead.
    node->SetLocalPosition(placed);
  } else {
    for (const Ref<Rect>& rect : node->GetAllInChildren<Rect>(Node::Search::InactiveToo)) rect->planted_ = true;
  }
  DisturbLayout();
}

void Rect::SetAnchoredPosition(Vec2 position) {
  const Vec3 local(placement_.origin + position, node->LocalPosition().z);
  if (local != node->LocalPosition()) node->SetLocalPosition(local);
}

void Rect::SetSize(Vec2 size) {
  if (size == Size()) return;
  // Stores only what goes beyond the span: 180 over a span of 200 becomes -20, which gives 280
  // once the span is 300.
  size_ = size - placement_.span;
  Resized();
}

void Rect::SetAnchor(Anchor anchor) {
  anchor_ = anchor;
  Refit();
}

void Rect::Refit() {
  const Bounds2 parent = ParentArea(*node);
  const Vec2 extent = parent.max - parent.min;
  const Vec2 span = (anchor_.max - anchor_.min) * extent;
  const Vec2 origin = parent.min + anchor_.min * extent + span * Pivot();
  if (origin != placement_.origin) {
    // Must be read before the origin changes, since it is worked out from it.
    const Vec2 anchored = AnchoredPosition();
    placement_.origin = origin;
    SetAnchoredPosition(anchored);
  }
  if (std::exchange(placement_.span, span) != span) Resized();
}

void Rect::Resized() {
  // The descent stops at children whose span stays the same, such as those anchored to a point.
  for (const auto& child : node->OwnedChildren()) {
    if (const Ref<Rect> rect = child->Get<Rect>()) rect->Refit();
  }
  MarkLayoutDirty(node);
  DisturbLayout();
}

void Rect::DisturbLayout() {
  // After a change of parent the old layout is marked too, as it has lost a child.
  if (laidOutIn_ != node->Parent()) MarkLayoutDirty(std::exchange(laidOutIn_, node->Parent()));
  MarkLayoutDirty(laidOutIn_);
}

std::array<Vec2, 4> Rect::Corners() const {
  const auto [min, max] = LocalBounds();
  std::array<Vec2, 4> corners{min, Vec2(min.x, max.y), max, Vec2(max.x, min.y)};
  for (Vec2& corner : corners) corner = node->ToWorld(Vec3(corner, 0));
  return corners;
}

Bounds2 Rect::CanvasBounds() const {
  const std::array<Vec2, 4> corners = Corners();
  Bounds2 bounds{corners[0], corners[0]};
  for (const Vec2 corner : corners) bounds = {glm::min(bounds.min, corner), glm::max(bounds.max, corner)};
  return bounds;
}

Vec2 Rect::CanvasCenter() const { return node->ToWorld(Vec3((0.5f - Pivot()) * Size(), 0)); }

// Solved in the plane, so that a rect turned about y, or flattened along z, is hit where it is seen.
Vec2 Rect::ScreenToLocal(Vec2 screenPoint) const {
  const Mat4& pose = node->LocalToWorld();
  const Vec2 x(pose[0]);
  const Vec2 y(pose[1]);
  const Vec2 offset = ScreenToCanvas(screenPoint) - Vec2(pose[3]);
  // The determinant of the two axes, for Cramer's rule. With axes (2, 0) and (0, 2) it is 4, and
  // an offset of (10, 6) gives (5, 3). At zero there is no inverse, so the pivot is returned.
  const float area = x.x * y.y - x.y * y.x;
  if (area == 0) return Vec2(0);
  return Vec2(offset.x * y.y - offset.y * y.x, x.x * offset.y - x.y * offset.x) / area;
}

bool Rect::Contains(Vec2 screenPoint, float margin) const {
  // How far the point lies past each edge, negative inside. With size (100, 40) and a centred
  // pivot, (55, 0) gives (5, -20), so a margin of 5 takes it.
  const Vec2 beyond = glm::abs(ScreenToLocal(screenPoint) - (0.5f - Pivot()) * Size()) - Size() / 2.0f;
  return std::max(beyond.x, beyond.y) <= margin;
}

Rect& RectOf(AnyNode node) {
  const Ref<Rect> rect = node->Get<Rect>();
  if (!rect) throw std::logic_error(node->Path() + " has no Rect");
  return *rect;
}

}  // namespace engine
