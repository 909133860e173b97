#pragma once

#include "engine/scene/Signal.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Rect.h"

namespace engine {

/// What happens at the content's ends: it gives and springs back, it stops dead, or it goes on.
NAMED_ENUM(ScrollMovement, Elastic, Clamped, Free);

/// Lets the player drag `content` behind this node's rect, and fling it, on real time. Content smaller than the view
/// rests where its pivot says. A Clip on the same node hides, and skips, what is out of view.
class ScrollView : public Component, public DragHandler {
 public:
  Ref<Rect> content;
  bool horizontal = false;
  bool vertical = true;
  ScrollMovement movement = ScrollMovement::Elastic;
  /// About how many seconds the spring back takes.
  float elasticity = 0.1f;
  bool inertia = true;
  /// The part of a fling's speed that is left after a second.
  float deceleration = 0.135f;
  /// Canvas units a second.
  Vec2 velocity{0};
  /// Reports the NormalizedPosition from the motion step, whenever the content has moved since the step before.
  Signal<Vec2> onValueChanged;

  void StopMovement() { velocity = Vec2(0); }
  bool IsDragging() const { return dragging_; }
  /// From (0, 0) with the content's bottom left in view to (1, 1) with its top right.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  void Describe(Fields& fields) override;
  void LateUpdate() override { StepMotion(); }
  void Disabled() override;

 protected:
  /// Inertia and the spring, once a frame. After every release it proposes the place of rest at least twice, so an
  /// override of the move below can tell that the motion is over.
  void StepMotion();
  /// Every move of the content, by a drag or by the motion step, goes through here.
  virtual void SetContentAnchoredPosition(Vec2 position);

 private:
  /// The anchored positions between which the content covers the view.
  Bounds2 Range() const;
  /// The nearest position that the content may rest at.
  Vec2 Resting(Vec2 position) const;
  /// Takes the free axes from `moved`, and the others from where the content is.
  Vec2 AlongAxes(Vec2 moved) const;
  void Coast(float seconds);

  bool dragging_ = false;
  Vec2 grabbedAt_{0};
  Vec2 contentWhenGrabbed_{0};
  std::optional<Vec2> lastPosition_;
  int stepsToRest_ = 0;
};

}  // namespace engine
