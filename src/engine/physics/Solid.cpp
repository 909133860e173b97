#include "engine/physics/Solid.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/Collider.h"

namespace engine {
namespace {

/// A ray this close to a surface has hit it.
constexpr float kSkin = 1e-3f;
constexpr int kMostRaySteps = 32;

btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }

/// A solid's box, without its radius.
btBoxShape CoreOf(const Solid& solid) {
  btBoxShape core(ToBullet(solid.halfSize));
  core.setMargin(0);
  return core;
}

btTransform PoseOf(const Solid& solid) {
  const Quat& turn = solid.rotation;
  return btTransform({turn.x, turn.y, turn.z, turn.w}, ToBullet(solid.centre));
}

}  // namespace

Solid Solid::Of(const Collider& collider) {
  const Node& node = *collider.node;
  const Vec3 scale = glm::abs(node.Scale());
  Solid solid{node.ToWorld(collider.centre), node.Rotation()};
  switch (collider.shape) {
    case ColliderShape::Box: solid.halfSize = glm::abs(collider.size) * scale / 2.0f; break;
    case ColliderShape::Sphere: solid.radius = std::abs(collider.radius) * std::max({scale.x, scale.y, scale.z}); break;
    case ColliderShape::Capsule: {
      const int axis = static_cast<int>(collider.axis);
      solid.radius = std::abs(collider.radius) * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
      solid.halfSize[axis] = std::max(collider.height * scale[axis] / 2 - solid.radius, 0.0f);
      break;
    }
  }
  const glm::mat3 axes = glm::mat3_cast(solid.rotation);
  solid.reach = Vec3(solid.radius);
  for (int axis = 0; axis < 3; ++axis) solid.reach += glm::abs(axes[axis]) * solid.halfSize[axis];
  return solid;
}

bool Solid::IsFinite() const { return std::isfinite(SqrLength(centre) + SqrLength(reach)); }

bool Solid::Touches(const Solid& other) const {
  if (glm::any(glm::greaterThan(glm::abs(other.centre - centre), other.reach + reach))) return false;
  const btBoxShape core = CoreOf(*this);
  const btBoxShape otherCore = CoreOf(other);
  btGjkEpaSolver2::sResults gap;
  const bool apart = btGjkEpaSolver2::Distance(&core, PoseOf(*this), &otherCore, PoseOf(other), ToBullet(kRight), gap);
  return !apart || gap.distance <= radius + other.radius;
}

// Bullet's own cast needs a ray with an end, and loses precision as the ray grows. Here the ray skips from one plane
// that has the whole solid behind it to the next, which reaches a flat face exactly and a round one in a few steps.
std::optional<float> Solid::DistanceAlong(Vec3 origin, Vec3 direction, float length) const {
  const Quat toLocal = glm::conjugate(rotation);
  const Vec3 start = toLocal * (origin - centre);
  const Vec3 heading = toLocal * direction;
  float distance = 0;
  for (int step = 0; step < kMostRaySteps && distance <= length; ++step) {
    const Vec3 point = start + heading * distance;
    const Vec3 toCore = glm::clamp(point, -halfSize, halfSize) - point;
    const float coreDistance = glm::length(toCore);
    if (coreDistance <= radius + kSkin) return distance;
    const float closing = glm::dot(toCore, heading) / coreDistance;
    if (closing <= 0) break;
    distance += (coreDistance - radius) / closing;
  }
  return std::nullopt;
}

}  // namespace engine
