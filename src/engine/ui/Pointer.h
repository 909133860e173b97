#pragma once

#include "engine/scene/World.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

/// The one finger, or the left mouse button. The platform queues what it does, in pixels of kScreenSize from the bottom
/// left, and the next frame begins by telling the handlers (PointerHandlers.h). On release the order is: up, then click
/// or drop, then the end of the drag.
class Pointer final : public System {
 public:
  /// A press that strays no further than this many pixels is a tap.
  static constexpr float kDragThreshold = 24;

  static Pointer& Current() { return World::Current().Get<Pointer>(); }

  /// Ignored while the pointer is down already.
  void Down(Vec2 screenPoint) { queue_.push_back({Action::Down, screenPoint}); }
  void Move(Vec2 screenPoint) { queue_.push_back({Action::Move, screenPoint}); }
  void Up(Vec2 screenPoint) { queue_.push_back({Action::Up, screenPoint}); }
  /// The window has lost the focus: releases the pointer where it is, without a click or a drop.
  void Cancel() { queue_.push_back({Action::Cancel}); }

  /// Where it last was, down or not.
  Vec2 Position() const { return position_; }
  bool IsDown() const { return down_; }

  /// Tells the handlers of that very node at once, as if the player had done it.
  void SendClick(AnyNode node) const;
  void SendDown(AnyNode node) const;

  void Run(Phase phase) override;

 private:
  enum class Action { Down, Move, Up, Cancel };
  struct Input {
    Action action;
    Vec2 point{0};
  };

  void Press();
  void Follow(Vec2 point);
  void Release(bool completes);
  void Hover(const Ref<Node>& hit);

  std::vector<Input> queue_;
  Vec2 position_{0};
  PointerEvent event_;
  bool down_ = false;
  /// Has passed the drag threshold since it went down.
  bool strayed_ = false;
  bool dragging_ = false;
  Ref<Node> pressed_;
  Ref<Node> clickable_;
  Ref<Node> draggable_;
  std::vector<Ref<Node>> hovered_;
};

}  // namespace engine
