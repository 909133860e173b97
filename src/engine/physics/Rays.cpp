#include "engine/physics/Rays.h"

#include <algorithm>

#include "engine/physics/Physics.h"

namespace engine {
namespace {

bool Includes(LayerMask layers, int layer) {
  return layer >= 0 && layer < std::numeric_limits<LayerMask>::digits && (layers >> layer & 1) != 0;
}

}  // namespace

std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float length, LayerMask layers) {
  for (const RayHit& hit : RaycastAll(origin, direction, length, layers)) {
    if (hit.distance > 0) return hit;
  }
  return std::nullopt;
}

// The broadphase would be no help: it is as old as the last step, and bringing it up to date visits every collider too.
std::vector<RayHit> RaycastAll(Vec3 origin, Vec3 direction, float length, LayerMask layers) {
  direction = Normalized(direction);
  std::vector<RayHit> hits;
  Physics::Current().ForEachCollider([&](Collider& collider) {
    if (!Includes(layers, collider.node->layer)) return;
    if (const std::optional<float> distance = Solid::Of(collider).DistanceAlong(origin, direction, length)) {
      hits.push_back({collider, origin + direction * *distance, *distance});
    }
  });
  std::ranges::stable_sort(hits, {}, &RayHit::distance);
  return hits;
}

}  // namespace engine
