#pragma once

#include <span>

#include "driver/Glance.h"

namespace driver {

/// What the bot knows of its own fighter.
struct Fighter {
  engine::Vec2 at;
  /// Where it was last told to go.
  engine::Vec2 goal;
  /// How fast the finger can move it, and how far its gun reaches.
  float speed;
  float range;
  /// A vehicle fears nothing.
  bool isArmoured;
};

/// The best place to go next: out of the way of all that comes, in line with the most pressing enemy, and in the path
/// of whatever is worth collecting. `things` are where the bot believes them to be now.
engine::Vec2 ChooseSpot(const Fighter& fighter, std::span<const Thing> things);

}  // namespace driver
