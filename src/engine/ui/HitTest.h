#pragma once

#include <optional>

#include "engine/render/Painter.h"
#include "engine/scene/Node.h"

namespace engine {

/// The topmost node that takes a pointer position; absent if none does.
Ref<Node> HitTest(Vec2 screenPoint);

/// Whether a touch there would land on `control`: on itself, on a part of it, or on the control that it is a part of.
bool TouchReaches(Vec2 screenPoint, const Node& control);

/// Something of the interface that the player can see.
struct VisibleControl {
  Ref<Node> node;
  /// On the canvas, before any clipping.
  Bounds2 bounds;
  std::optional<std::string> text;
  /// It handles pointer events, and its groups take input. Something else may still cover it.
  bool interactive = false;
};

/// Every node on the screen that paints something or handles the pointer, back to front.
std::vector<VisibleControl> VisibleControls();

/// Whether an enabled component of the node is one of those kinds of handler.
template <class... Handler>
bool Handles(const Node& node) {
  for (const auto& component : node.Components()) {
    if (component->IsLive() && (dynamic_cast<const Handler*>(component.get()) || ...)) return true;
  }
  return false;
}

}  // namespace engine
