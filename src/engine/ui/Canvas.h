#pragma once

#include <functional>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Rect.h"

namespace engine {

/// Hides whatever under it lies outside its rect, from the eye and from the pointer.
class Clip final : public Component {};

/// A node of the interface as the player meets it, with what its ancestors do to it.
struct Shown {
  Node* node = nullptr;
  /// Null for a node without one.
  Rect* rect = nullptr;
  float alpha = 1;
  bool takesInput = true;
  std::optional<Bounds2> clip;
};

/// The root of an interface: a rect of kCanvasSize over the whole screen. Under it a node's world position is its
/// place on the canvas, from the middle of the screen with y up. Parents are painted before their children, and
/// children in their order.
class Canvas final : public Rect, public Overlay {
 public:
  /// A canvas of a higher order lies over this one.
  int order = 0;

  /// Visits what can be seen on every canvas, back to front. `visit` must leave the trees' shape alone.
  static void ForEachShown(const std::function<void(const Shown&)>& visit);
  /// The same, without what lies under a group that takes no input, which the pointer passes through.
  static void ForEachTakingInput(const std::function<void(const Shown&)>& visit);

  void Paint(Painter& painter) override;
  void Describe(Fields& fields) override;
  void Loaded() override;
  void Enabled() override;
  void Disabled() override;
};

}  // namespace engine
