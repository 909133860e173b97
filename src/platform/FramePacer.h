#pragma once

#include <chrono>

namespace platform {

/// Holds a frame rate by sleeping away what is left of each frame.
class FramePacer {
 public:
  /// Sleeps until the next frame is due, and answers the seconds since the last one began.
  double NextFrame(int framesPerSecond);
  /// Forgets the time since the last frame, such as a pause.
  void Restart();

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point began_ = Clock::now();
  Clock::time_point due_ = began_;
};

}  // namespace platform
