#pragma once

#include <functional>

namespace platform {

/// Lets something, such as an advertisement, take over the screen in a world of its own. Meanwhile that world gets the
/// frames, the pointer and the drawing, and the game's world is paused and silent.
class Interlude {
 public:
  virtual ~Interlude() = default;

  /// Once this frame is over, pauses the game, makes an empty world with the same services, and runs `build` in it.
  /// `ended` runs in the game's world, between frames, after it has resumed. Does nothing while one is showing.
  virtual void Begin(std::function<void()> build, std::function<void()> ended) = 0;
  /// Once this frame is over, destroys that world and resumes the game.
  virtual void End() = 0;
  /// From Begin until the game has resumed.
  virtual bool IsShowing() const = 0;
};

}  // namespace platform
