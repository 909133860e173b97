#pragma once

#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// Space is left-handed: x right, y up, z forward. Angles are degrees.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
/// Red, green, blue and alpha from 0 to 1, as they appear on screen.
using Color = glm::vec4;

inline const Vec3 kZero{0, 0, 0};
inline const Vec3 kOne{1, 1, 1};
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Vec3 kBack{0, 0, -1};
inline const Quat kNoRotation{1, 0, 0, 0};
inline const Color kWhite{1, 1, 1, 1};

/// The rotation about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// Each angle is in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// Turns +z to `forward`, keeping upright. No rotation for a zero direction.
Quat LookRotation(Vec3 forward);
Quat Slerp(Quat from, Quat to, float t);
/// The shortest turn from one angle to another, in [-180, 180].
float DeltaAngle(float from, float to);

/// The direction of `v`, or zero when it has none.
Vec3 Normalized(Vec3 v);
inline float SqrLength(Vec3 v) { return glm::dot(v, v); }
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
/// One step of critically damped smoothing; `velocity` is its state between steps.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float delta);
bool Approximately(float a, float b);

// Conversions to int. They saturate at its limits, and answer 0 for a NaN.
int TruncToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
/// Halves go to the even neighbour.
int RoundToInt(double value);

}  // namespace engine
