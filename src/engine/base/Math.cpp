/*
 * Does vector, angle and rounding arithmetic on top of glm. Rotations are built from turns about
 * single axes, and the conversions to int all pass through one clamp. A vector no longer than 1e-5
 * counts as having no direction.
 */
#include "engine/base/Math.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace engine {

Quat AngleAxis(float degrees, Vec3 axis) { return glm::angleAxis(glm::radians(degrees), Normalized(axis)); }

Quat FromEuler(Vec3 degrees) {
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  // The third column is where forward ends up. Its level part is the cosine of the pitch, so the
  // pitch stays within 90 degrees of level.
  const float level = std::hypot(m[2].x, m[2].z);
  Vec3 radians{std::atan2(-m[2].y, level), std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y)};
  // Looking straight up or down, yaw and roll are one turn.
  if (level < 1e-5f) radians = {radians.x, std::atan2(-m[0].z, m[0].x), 0};

  Vec3 degrees = glm::degrees(radians);
  for (int axis = 0; axis < 3; ++axis) {
    // -90 becomes 270, but a trace below zero left by rounding becomes 0 rather than almost 360.
    if (degrees[axis] < 0) degrees[axis] = degrees[axis] > -1e-4f ? 0 : degrees[axis] + 360;
  }
  return degrees;
}

Quat LookRotation(Vec3 forward) {
  if (Normalized(forward) == kZero) return kNoRotation;
  const float pitch = std::atan2(-forward.y, std::hypot(forward.x, forward.z));
  return FromEuler(glm::degrees(Vec3{pitch, std::atan2(forward.x, forward.z), 0}));
}

// Not even by rounding does a turn by nothing move away from where it began.
Quat Slerp(Quat from, Quat to, float t) { return t <= 0 ? from : glm::slerp(from, to, std::min(t, 1.0f)); }

// Takes away the nearest whole number of turns: from 350 to 10 is -340, which gives 20.
float DeltaAngle(float from, float to) { return std::remainder(to - from, 360.0f); }

Vec3 Normalized(Vec3 v) {
  const float length = glm::length(v);
  return length > 1e-5f ? v / length : kZero;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  const float distance = glm::distance(from, to);
  return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float delta) {
  // The step solves the spring's motion exactly, so a long one stays stable. The lower bound keeps
  // a smoothTime of 0 from dividing by zero.
  const float stiffness = 2 / std::max(smoothTime, 1e-4f);
  const float decay = std::exp(-stiffness * delta);
  const float offset = current - target;
  const float drift = (velocity + stiffness * offset) * delta;
  velocity = (velocity - stiffness * drift) * decay;
  return target + (offset + drift) * decay;
}

bool Approximately(float a, float b) {
  return std::abs(a - b) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-30f);
}

int TruncToInt(double value) {
  // Casting a double outside int's range is undefined, so it is clamped first; a double holds both
  // limits exactly.
  return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}
int FloorToInt(double value) { return TruncToInt(std::floor(value)); }
int CeilToInt(double value) { return TruncToInt(std::ceil(value)); }
int RoundToInt(double value) { return TruncToInt(std::nearbyint(value)); }

}  // namespace engine
