#pragma once

#include <string>

#include "engine/render/Painter.h"

namespace platform {

/// A point of the Controls as a pointer position of the game's, which counts pixels from the bottom left.
inline engine::Vec2 ToScreen(engine::Vec2 point) {
  return engine::Vec2(point.x, engine::kCanvasSize.y - point.y) * (engine::kScreenSize / engine::kCanvasSize);
}

/// What a player can do to the game from outside. Points are canvas units from the top left; one on the
/// bars beside the picture lies outside that range.
class Controls {
 public:
  virtual ~Controls() = default;

  virtual void Press(engine::Vec2 point) = 0;
  virtual void Move(engine::Vec2 point) = 0;
  virtual void Release() = 0;

  virtual void Type(const std::string& text) = 0;
  virtual void Backspace() = 0;
  virtual void Enter() = 0;

  virtual void SetPaused(bool paused) = 0;
  virtual void Quit() = 0;
};

}  // namespace platform
