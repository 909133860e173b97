#pragma once

#include <optional>

#include "engine/base/Math.h"

namespace engine {

class Collider;

/// The space that a collider fills at one moment. Every shape is a box grown by a radius: a sphere's box is a point,
/// and a capsule's a line.
struct Solid {
  static Solid Of(const Collider& collider);

  Vec3 centre{0};
  Quat rotation = kNoRotation;
  Vec3 halfSize{0};
  float radius = 0;
  /// Half the size of its bounds along the world's axes.
  Vec3 reach{0};

  /// False for a collider that a bad sum has thrown out of the world. It touches nothing.
  bool IsFinite() const;
  bool Touches(const Solid& other) const;
  /// How far a ray goes before it enters; 0 if it starts inside. `direction` has length 1.
  std::optional<float> DistanceAlong(Vec3 origin, Vec3 direction, float length) const;
};

}  // namespace engine
