#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/scene/Node.h"

namespace engine {

NAMED_ENUM(ColliderShape, Box, Sphere, Capsule);
NAMED_ENUM(CapsuleAxis, X, Y, Z);

/// A trigger volume that follows its node's place, turn and scale, and counts only while it is live. Once each physics
/// step, every enabled component on the nodes of two colliders hears that they have begun or ceased to touch
/// (ContactEntered, ContactLeft). A collider that is switched off or destroyed drops its contacts without a word.
///
///     "Collider": { "shape": "Box", "centre": [0, 1, 0], "size": [2, 2, 1] }
///     "Collider": { "shape": "Sphere", "radius": 3, "touches": ["Enemy"] }
///     "Collider": { "shape": "Capsule", "radius": 0.5, "height": 2, "axis": "Y", "touches": [] }
class Collider final : public Component {
 public:
  ColliderShape shape = ColliderShape::Box;
  Vec3 centre{0};
  /// A box's edges.
  Vec3 size{1};
  float radius = 0.5f;
  /// A capsule's length from tip to tip, along `axis`.
  float height = 2;
  CapsuleAxis axis = CapsuleAxis::Y;
  /// The tags that this collider looks for; left out, it looks for everything. Two colliders make contact, and both
  /// hear of it, if either looks for the other. All other pairs cost nothing. Rays hit a collider whatever this says.
  /// A change counts from the next time the collider is enabled.
  std::optional<std::vector<std::string>> touches;

  const std::string& Tag() const { return node->tag; }
  bool HasTag(std::string_view tag) const { return Tag() == tag; }

  void Describe(Fields& fields) override;
  void Enabled() override;
  void Disabled() override;
};

/// Marks a node as a body: its components also hear the contacts of the colliders below it, down to the next body. The
/// colliders of one body never touch each other.
class Body final : public Component {};

}  // namespace engine
