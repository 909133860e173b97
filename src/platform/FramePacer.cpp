#include "platform/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace platform {

double FramePacer::NextFrame(int framesPerSecond) {
  // Counting from when the last frame was due keeps the rate exact, but a late frame is not made up for with a burst.
  due_ = std::max(due_ + Clock::duration(std::chrono::seconds(1)) / std::max(framesPerSecond, 1), Clock::now());
  std::this_thread::sleep_until(due_);
  const Clock::time_point now = Clock::now();
  return std::chrono::duration<double>(now - std::exchange(began_, now)).count();
}

void FramePacer::Restart() { began_ = due_ = Clock::now(); }

}  // namespace platform
