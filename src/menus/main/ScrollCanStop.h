#pragma once

#include "core/framework/Behaviour.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ScrollView.h"

namespace game {

/// The carousel's scroll view. It cuts a fling short, tells its owner that the motion is over, snaps the row to whole
/// cells, and then has the ScrollMove beside it announce the selection.
class ScrollCanStop final : public ScrollView {
 public:
  /// Raised once for each release, before the snap, which keeps the same cell selected.
  Signal<const Ref<Node>&> stopScrollCallback;

  /// Drops a fling or a snap where it is, and reports nothing.
  void Halt();

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  void Describe(Fields& fields) override;
  void Update() override { StepMotion(); }
  void LateUpdate() override {}

 private:
  void SetContentAnchoredPosition(Vec2 position) override;
  void AllowMotion();
  void Snap();
  void SetScrollMove();

  /// The step of the snap: the carousel's cell width.
  float Width = 125;
  /// The longest motion after a release, in real time.
  float inertiaMaxTime = 0.8f;

  float _scrolledTime = 0;
  /// In tenths of a unit: a move that does not change it means that the row has come to rest. A drag starts it
  /// afresh at the origin, so that a row held at its very start is at rest at once.
  Vec2 _lastPostion{0};
  /// A release has yet to be reported.
  bool released_ = false;
  Tween _tween;
};

}  // namespace game
