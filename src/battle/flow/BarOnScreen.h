#pragma once

#include "core/framework/Behaviour.h"

namespace game {

/// Keeps a bar that hangs in the world, facing the camera, inside the battle's safe area: at the edge of the road it
/// slides in from its place rather than run off the screen or under a card. What floats keeps off it.
class BarOnScreen final : public Behaviour {
 public:
  void Describe(Fields& fields) override;
  void Created() override { rest_ = node->LocalPosition(); }
  void LateUpdate() override;
  void Disabled() override;

 private:
  /// In world units, before the node's scale.
  Vec2 size{1};
  Vec3 rest_{0};
};

}  // namespace game
