#pragma once

#include "engine/scene/Node.h"

// A component receives pointer events by deriving from the classes below as well. An event goes to the topmost node
// that takes the point, or to its nearest ancestor that handles that event, and there to every enabled handler.
//
// A node takes the points of its rect if its Graphic says `takesPointer`; or, when that is left unsaid or there is no
// graphic, if it has a handler.
namespace engine {

/// Positions are pixels of kScreenSize from the bottom left.
struct PointerEvent {
  /// Until the pointer has moved past the drag threshold, where it went down.
  Vec2 position{0};
  Vec2 pressPosition{0};
  /// Since the event before.
  Vec2 delta{0};
  /// The node whose drag this is.
  Ref<Node> dragged;
};

class PressHandler {
 public:
  virtual ~PressHandler() = default;
  virtual void OnPointerDown(const PointerEvent&) {}
  /// Goes to where the press went, wherever the pointer is by now.
  virtual void OnPointerUp(const PointerEvent&) {}
};

class ClickHandler {
 public:
  virtual ~ClickHandler() = default;
  /// Pressed and released on this node, without dragging anything.
  virtual void OnPointerClick(const PointerEvent&) = 0;
};

/// Hears of the pointer over its node or any descendant.
class HoverHandler {
 public:
  virtual ~HoverHandler() = default;
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
};

/// Hears that its node is being dragged, without claiming the drag from a scroll view above it.
class BeginDragHandler {
 public:
  virtual ~BeginDragHandler() = default;
  virtual void OnBeginDrag(const PointerEvent&) {}
};

class DragHandler : public BeginDragHandler {
 public:
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
};

class DropHandler {
 public:
  virtual ~DropHandler() = default;
  /// A drag has been released over this node.
  virtual void OnDrop(const PointerEvent&) = 0;
};

/// Lets the pointer through at some points of its own node.
class PointerFilter {
 public:
  virtual ~PointerFilter() = default;
  virtual bool TakesPoint(Vec2 screenPoint) = 0;
};

}  // namespace engine
