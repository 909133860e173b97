#pragma once

#include <array>

#include "engine/render/Painter.h"
#include "engine/scene/Node.h"

namespace engine {

class Data;

/// A pointer position, in the pixels of kScreenSize, as a point of the canvas.
inline Vec2 ScreenToCanvas(Vec2 screenPoint) { return (screenPoint / kScreenSize - 0.5f) * kCanvasSize; }
inline Vec2 CanvasToScreen(Vec2 canvasPoint) { return (canvasPoint / kCanvasSize + 0.5f) * kScreenSize; }

/// A place in a rectangle, from (0, 0) at its bottom left to (1, 1) at its top right. In a file it is two numbers, or
/// "center", "left", "right", "top", "bottom", "top-left", "top-right", "bottom-left" or "bottom-right".
struct Spot {
  Vec2 at{0.5f};
  void Read(const Data& data);
};

/// The part of its parent that a rect holds on to. In a file it is a Spot; "stretch"; "stretch-x", "stretch-top" or
/// "stretch-bottom" for the whole width; "stretch-y", "stretch-left" or "stretch-right" for the whole height; or the
/// four numbers of its two corners.
struct Anchor {
  Vec2 min{0.5f};
  Vec2 max{0.5f};
  void Read(const Data& data);
};

/// The rectangle of a piece of the interface, around its node's position.
///
///     "rect": { "anchor": "bottom", "position": [0, 330], "size": [340, 120], "pivot": "center" }
///
/// The position is the pivot's, measured from the anchor. Along an axis that stretches, the size is added to the
/// parent's, so -20 leaves 10 at each side. A parent without a rect counts as a point.
class Rect : public Component {
 public:
  /// Keeps its own place among the children of a layout.
  bool ignoreLayout = false;

  /// The node's local position, measured from the anchor: setting either changes the other.
  Vec2 AnchoredPosition() const { return Vec2(node->LocalPosition()) - placement_.origin; }
  void SetAnchoredPosition(Vec2 position);
  void SetAnchoredX(float x) { SetAnchoredPosition({x, AnchoredPosition().y}); }
  void SetAnchoredY(float y) { SetAnchoredPosition({AnchoredPosition().x, y}); }

  /// The whole size, whatever the anchor.
  Vec2 Size() const { return size_ + placement_.span; }
  float Width() const { return Size().x; }
  float Height() const { return Size().y; }
  void SetSize(Vec2 size);
  void SetWidth(float width) { SetSize({width, Height()}); }
  void SetHeight(float height) { SetSize({Width(), height}); }

  Vec2 Pivot() const { return pivot_.at; }
  /// Keeps the anchored position.
  void SetAnchor(Anchor anchor);

  /// In the node's own space.
  Bounds2 LocalBounds() const { return {-Pivot() * Size(), (1.0f - Pivot()) * Size()}; }
  /// On the canvas: bottom left, top left, top right, bottom right.
  std::array<Vec2, 4> Corners() const;
  /// The upright rectangle around the corners.
  Bounds2 CanvasBounds() const;
  Vec2 CanvasCenter() const;

  Vec2 ScreenToLocal(Vec2 screenPoint) const;
  /// Whether a pointer position lies inside, or at most `margin` outside.
  bool Contains(Vec2 screenPoint, float margin = 0) const;

  void Describe(Fields& fields) override;
  void Loaded() override;
  void Enabled() override;
  void Disabled() override;
  void Reparented() override;

 private:
  /// The position as the file gives it, and what the parent's size came to when the node was last placed.
  struct Placement {
    Vec2 written{0};
    Vec2 origin{0};
    Vec2 span{0};
    void Read(const Data& data);
  };

  /// Follows the parent's rectangle, keeping the anchored position.
  void Refit();
  void Resized();
  void DisturbLayout();

  Anchor anchor_;
  Spot pivot_;
  Vec2 size_{0};
  Placement placement_;
  /// The parent whose layout last counted this rect.
  Ref<Node> laidOutIn_;
  /// False in a clone that has yet to meet its first parent.
  bool planted_ = false;
};

/// The rect of a node, or of a component's node. Throws if there is none.
Rect& RectOf(AnyNode node);

}  // namespace engine
