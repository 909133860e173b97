#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/physics/Collider.h"

// Rays meet the live colliders where they are at this moment, even those moved or enabled since the last physics step.
namespace engine {

/// Bit n lets a ray hit the nodes of layer n.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};
inline constexpr float kEndlessRay = std::numeric_limits<float>::infinity();

struct RayHit {
  Ref<Collider> collider;
  Vec3 point{0};
  float distance = 0;
};

/// The first collider that the ray enters. Those it starts in, such as the caster's own, are not in its way.
std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float length = kEndlessRay, LayerMask layers = kAllLayers);

/// Every collider on the ray, nearest first. One that it starts in is hit at distance 0, so a point-blank shot lands.
std::vector<RayHit> RaycastAll(Vec3 origin, Vec3 direction, float length = kEndlessRay, LayerMask layers = kAllLayers);

}  // namespace engine
