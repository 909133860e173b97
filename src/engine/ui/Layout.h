#pragma once

#include "engine/ui/Rect.h"

namespace engine {

/// Room kept free inside a rectangle. In a file it is one number, or [left, top, right, bottom].
struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  Vec2 Total() const { return {left + right, top + bottom}; }
  void Read(const Data& data);
};

/// Places the active children of its rect. It does so late in a frame in which one of them came, went or changed size,
/// and costs nothing otherwise.
class Layout : public Component {
 public:
  Insets padding;
  /// Where the children gather when they leave room.
  Spot align;
  /// Sizes the rect to its children: a row's width, a column's or a grid's height.
  bool fit = false;

  /// For a change that the layout cannot notice: its own fields, or the order of its children.
  void MarkDirty();
  /// For code that needs the children's places before the frame's end.
  void ArrangeNow();

  void Describe(Fields& fields) override;
  void Enabled() override { MarkDirty(); }

 protected:
  virtual void Arrange(Rect& own, const std::vector<Rect*>& children) = 0;
  /// The top left corner of a block of that size, aligned inside the padding.
  Vec2 TopLeftOf(Vec2 block, const Rect& own) const;
  static void Place(Rect& child, Vec2 topLeft);

 private:
  bool dirty_ = false;
};

/// Children one after another, each at its own size.
class LineLayout : public Layout {
 public:
  float spacing = 0;

  void Describe(Fields& fields) override;

 protected:
  explicit LineLayout(int axis) : axis_(axis) {}
  void Arrange(Rect& own, const std::vector<Rect*>& children) override;

 private:
  int axis_;
};

/// From left to right.
class RowLayout final : public LineLayout {
 public:
  RowLayout() : LineLayout(0) {}
};

/// From the top down.
class ColumnLayout final : public LineLayout {
 public:
  ColumnLayout() : LineLayout(1) {}
};

/// Children of one size in rows, from the top left.
class GridLayout final : public Layout {
 public:
  Vec2 cell{100};
  Vec2 spacing{0};
  /// 0 for as many as there is room for.
  int columns = 0;

  void Describe(Fields& fields) override;

 private:
  void Arrange(Rect& own, const std::vector<Rect*>& children) override;
};

}  // namespace engine
