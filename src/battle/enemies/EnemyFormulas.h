#pragma once

#include <optional>
#include <vector>

namespace game::formulas {

/// What makes the enemies of one battle tougher.
struct Toughness {
  int stage = 1;
  /// The share of their hit points that each stage after the first adds.
  float perStage = 0;
  /// The adaptive difficulty, and the factor of the stage's difficulty row.
  float difficulty = 1;
  float stageFactor = 1;
};

/// At least 1. `easing` has a factor for each of the first stages, which can only lower the result.
int EnemyHp(float baseHp, const Toughness& toughness, const std::vector<float>& easing);
int BarrelHp(const Toughness& toughness);
int IceWallHp(const Toughness& toughness);

/// The speed of an enemy that goes at `multiple` times the soldier's road speed. On a vehicle's level the road passes
/// `vehicleRush` times as fast as his, and the enemy's speed over the ground stays what it is on foot.
float EnemySpeed(float multiple, float roadSpeed, std::optional<float> vehicleRush);

}  // namespace game::formulas
