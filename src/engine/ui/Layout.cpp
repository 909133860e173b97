/*
 * Arranges the children of a rect in a row, a column or a grid. MarkDirty puts a layout on a
 * waiting list that is worked off in the Layout phase. ArrangeNow gathers the children that take
 * part and passes them to the subclass, which fits the rect first and then places them, since the
 * places depend on its size.
 */
#include "engine/ui/Layout.h"

#include <algorithm>

#include "engine/scene/Faults.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

struct DirtyLayouts final : System {
  /// An inner layout that changes size disturbs the outer one, which takes another round.
  static constexpr int kMostRounds = 16;

  void Run(Phase phase) override {
    if (phase != Phase::Layout) return;
    for (int round = 0; round < kMostRounds && !waiting.empty(); ++round) {
      // The list is taken away before the work, so a layout marked meanwhile joins the next round.
      // What is left after the last round waits for the next frame.
      for (const Ref<Layout>& layout : std::exchange(waiting, {})) {
        if (layout) faults::Guard(layout.Get(), [&] { layout->ArrangeNow(); });
      }
    }
  }

  std::vector<Ref<Layout>> waiting;
};

}  // namespace

REGISTER_COMPONENT(RowLayout);
REGISTER_COMPONENT(ColumnLayout);
REGISTER_COMPONENT(GridLayout);

void Insets::Read(const Data& data) {
  Vec4 sides;
  ReadValue(sides, data);
  *this = {sides.x, sides.y, sides.z, sides.w};
}

void Layout::Describe(Fields& fields) { BIND(fields, padding, align, fit); }

void Layout::MarkDirty() {
  // A layout that is already dirty is not listed twice. One that is off is skipped, and marks
  // itself when it is enabled.
  if (IsLive() && !std::exchange(dirty_, true)) World::Current().Get<DirtyLayouts>().waiting.emplace_back(this);
}

void Layout::ArrangeNow() {
  std::vector<Rect*> children;
  for (const auto& child : node->OwnedChildren()) {
    Rect* rect = child->IsActive() ? child->Get<Rect>().Get() : nullptr;
    if (rect && !rect->ignoreLayout) children.push_back(rect);
  }
  // Held dirty meanwhile, so that the sizes it sets do not call for another round.
  dirty_ = true;
  Arrange(RectOf(this), children);
  dirty_ = false;
}

Vec2 Layout::TopLeftOf(Vec2 block, const Rect& own) const {
  // In a rect 300 wide with 10 of padding on both sides, a block of 200 leaves 80 spare; at 0.5 it
  // starts 10 + 40 = 50 from the left.
  const Vec2 spare = own.Size() - padding.Total() - block;
  return own.LocalBounds().min + Vec2(padding.left, padding.bottom + block.y) + spare * align.at;
}

void Layout::Place(Rect& child, Vec2 topLeft) {
  const Bounds2 bounds = child.LocalBounds();
  // Measured from the child's own top left, so its pivot does not matter: bounds from -50 to 50
  // placed at x 20 give position 70.
  const Vec3 position(topLeft - Vec2(bounds.min.x, bounds.max.y), child.node->LocalPosition().z);
  if (position != child.node->LocalPosition()) child.node->SetLocalPosition(position);
}

void LineLayout::Describe(Fields& fields) {
  Layout::Describe(fields);
  BIND(fields, spacing);
}

void LineLayout::Arrange(Rect& own, const std::vector<Rect*>& children) {
  // Starts one spacing short, because the last child needs none after it: three of 50 with spacing
  // 10 make 170.
  float length = children.empty() ? 0 : -spacing;
  for (const Rect* child : children) length += child->Size()[axis_] + spacing;
  if (fit) {
    Vec2 size = own.Size();
    size[axis_] = length + padding.Total()[axis_];
    own.SetSize(size);
  }

  const Vec2 onwards = axis_ == 0 ? Vec2(1, 0) : Vec2(0, -1);
  float done = 0;
  for (Rect* child : children) {
    Vec2 block = child->Size();
    // As long as the whole line but only as thick as this child, so the line is aligned as one and
    // each child by itself across it.
    block[axis_] = length;
    Place(*child, TopLeftOf(block, own) + onwards * done);
    done += child->Size()[axis_] + spacing;
  }
}

void GridLayout::Describe(Fields& fields) {
  Layout::Describe(fields);
  BIND(fields, cell, spacing, columns);
}

void GridLayout::Arrange(Rect& own, const std::vector<Rect*>& children) {
  const Vec2 step = cell + spacing;
  const int count = static_cast<int>(children.size());
  // The last column needs no spacing, so one is added to the room: 320 wide with cells of 100 and
  // spacing 10 gives 330 / 110 = 3.
  const int across =
      columns > 0 ? columns : std::max(1, FloorToInt((own.Width() - padding.Total().x + spacing.x) / step.x));
  // Rows are rounded up: 7 children in 3 columns take 3. Without children the height would be
  // minus one spacing, hence the floor of 0.
  const Vec2 block = glm::max(Vec2(across, (count + across - 1) / across) * step - spacing, 0.0f);
  if (fit) own.SetHeight(block.y + padding.Total().y);

  const Vec2 first = TopLeftOf(block, own);
  for (int i = 0; i < count; ++i) {
    // Sized before it is placed, as Place reads the child's bounds.
    children[i]->SetSize(cell);
    Place(*children[i], first + Vec2(i % across, -(i / across)) * step);
  }
}

}  // namespace engine
