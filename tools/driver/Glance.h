#pragma once

#include <vector>

#include "engine/base/Math.h"

// Points on the road are a Vec2 of the world's x and z.
namespace driver {

/// Something on the road, as a player takes it in: where it is, how big, and which way it is going.
struct Thing {
  enum class Kind {
    /// Can be shot, and is best shot before it arrives.
    Enemy,
    Elite,
    /// Can be shot, but does no harm: a barrel, a shell.
    Obstacle,
    /// Hurts, and cannot be shot away in time: a trap, a shot, an elite's body, the mark where a blow will fall.
    Danger,
    Frost,
    PickUp,
    Coin,
  };

  Kind kind;
  /// Tells it again at the next glance.
  const void* identity;
  engine::Vec2 at;
  /// Half its size.
  engine::Vec2 reach;
  engine::Vec2 velocity{0};

  engine::Vec2 After(float seconds) const { return at + velocity * seconds; }
};

/// One look at the battle. It holds only what is on the screen and out of the fog, and speeds are judged by comparing
/// it with the look before, so a bot knows no more than a player does.
struct Glance {
  static Glance Take(const Glance& before);

  /// In scaled time.
  double time = 0;
  std::vector<Thing> things;
};

inline engine::Vec2 OnRoad(engine::Vec3 point) { return {point.x, point.z}; }

}  // namespace driver
