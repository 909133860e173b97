#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Pointer.h"
#include "support/WorldTest.h"

namespace engine {

/// A canvas to put things on, and a finger that is told canvas positions.
class InterfaceTest : public support::WorldTest {
 protected:
  /// `children` is the inside of a JSON list.
  void Build(const std::string& children) {
    canvas = Make(R"({"components": {"Canvas": {}}, "children": [)" + children + "]}");
    RunFrames(1);
  }

  Ref<Node> Named(const std::string& name) const { return canvas->FindDescendant(name); }
  template <class T>
  Ref<T> Named(const std::string& name) const {
    return Named(name)->Get<T>();
  }

  void Down(Vec2 point) { Touch(&Pointer::Down, point); }
  void Move(Vec2 point) { Touch(&Pointer::Move, point); }
  void Up(Vec2 point) { Touch(&Pointer::Up, point); }
  void Tap(Vec2 point) {
    Down(point);
    Up(point);
  }
  void TapOn(const std::string& name) { Tap(Named<Rect>(name)->CanvasCenter()); }

  Ref<Node> canvas;

 private:
  void Touch(void (Pointer::*action)(Vec2), Vec2 point) {
    (Pointer::Current().*action)(CanvasToScreen(point));
    RunFrames(1);
  }
};

}  // namespace engine
