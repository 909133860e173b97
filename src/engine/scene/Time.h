#pragma once

#include <cstdint>

#include "engine/base/Calendar.h"
#include "engine/base/Random.h"

namespace engine {

/// The current world's clocks, in seconds. Scaled time slows and stops with the time scale; real time never does.
struct Time {
  static constexpr float kPhysicsStep = 0.02f;

  /// The scaled length of this frame, or of the step inside a physics step.
  static float Delta();
  static float RealDelta();
  /// Since the world began.
  static double Now();
  static double RealNow();
  static std::int64_t Frame();

  static float Scale();
  /// Counts from the next frame on.
  static void SetScale(float scale);

  static DateTime Local();
  static DateTime Universal();
};

/// The generator for everything that affects the game's course.
Random& Chance();
/// The generator for sparks and other decoration, so that drawing or not drawing never changes the game's course.
Random& Decoration();

}  // namespace engine
