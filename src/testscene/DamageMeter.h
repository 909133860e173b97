#pragma once

#include <optional>

#include "core/framework/Behaviour.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

/// One of the range's measuring windows: it sums the damage dealt while it runs, and shows that sum per second. Its
/// last figures stay on screen when it stops.
class DamageMeter {
 public:
  /// One with a `length` counts down and stops by itself; one without counts up until it is stopped.
  explicit DamageMeter(std::optional<float> length = {}) : _length(length) {}

  /// Starts it, and cannot be pressed while it runs.
  Ref<Button> button;
  Ref<Text> rateText;
  Ref<Text> timerText;

  void Start();
  void Stop();
  void Add(float damage);
  void Advance(float seconds);
  /// Writes its figures, and stops if its time is up.
  void Report();

 private:
  std::optional<float> _length;
  bool _running = false;
  float _total = 0;
  float _timer = 0;
};

}  // namespace game
