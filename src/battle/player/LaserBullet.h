#pragma once

#include "core/framework/Behaviour.h"

namespace engine {
class LineRenderer;
}

namespace game {

/// The laser vehicle's shot. After charging it arcs up the road from enemy to enemy, until the gap to the next is too
/// wide.
class LaserBullet final : public Behaviour {
 public:
  /// `laserRange` is the widest gap along the road that the arc can cross.
  void Init(float laserRange, int damage);

  void Describe(Fields& fields) override;
  void LateUpdate() override;
  void Disabled() override;

 private:
  void Discharge(float laserRange, int damage);

  Ref<LineRenderer> line;
  /// Holds the glows at the arc's corners; its first child is cloned to make up their number.
  Ref<Node> hitBalls;
};

}  // namespace game
