#pragma once

#include <stdexcept>

#include "engine/scene/Object.h"

namespace engine {

/// A failure that the game cannot go on from, such as a broken asset. It is not counted as a fault: it passes through
/// every guard, and ends the program with its one line.
class FatalError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// An exception that leaves a hook, routine, tween or handler ends that one step. It is printed and counted, and the
// game goes on.
namespace faults {

/// Faults since the program started, or since the last Reset.
int Count();
void Reset();
/// Handles the exception being caught, blaming `culprit`, which may be null.
void Handle(const Object* culprit);

/// Runs one step of game code.
template <class Step>
void Guard(const Object* culprit, Step&& step) {
  try {
    step();
  } catch (const std::exception&) {
    Handle(culprit);
  }
}

}  // namespace faults
}  // namespace engine
