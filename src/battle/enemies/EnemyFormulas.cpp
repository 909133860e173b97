/*
 * Turns stage, difficulty and road speed into hit points and speeds, as pure functions without
 * shared state.
 */
#include "battle/enemies/EnemyFormulas.h"

#include <algorithm>

#include "engine/base/Math.h"

namespace game::formulas {
namespace {

constexpr float kBarrelBaseHp = 1.5f;
constexpr float kIceWallHpPerStage = 4;

float Growth(const Toughness& toughness) { return 1 + toughness.perStage * static_cast<float>(toughness.stage - 1); }

}  // namespace

// Base 100 at stage 3 with perStage 0.25 and easing[2] 0.5 gives 0.5 * 100 * 1.5 = 75. Stages
// beyond the easing list take factor 1.
int EnemyHp(float baseHp, const Toughness& toughness, const std::vector<float>& easing) {
  const std::size_t index = std::max(toughness.stage - 1, 0);
  const float eased = index < easing.size() ? std::min(easing[index], 1.0f) : 1;
  return std::max(engine::TruncToInt(eased * baseHp * Growth(toughness) * toughness.difficulty * toughness.stageFactor),
                  1);
}

int BarrelHp(const Toughness& toughness) {
  return engine::TruncToInt(Growth(toughness) * kBarrelBaseHp * toughness.difficulty * toughness.difficulty *
                            toughness.stageFactor);
}

int IceWallHp(const Toughness& toughness) {
  return engine::TruncToInt(toughness.difficulty * kIceWallHpPerStage * static_cast<float>(toughness.stage) *
                            toughness.stageFactor);
}

// On foot, 1.5 times a road speed of 4 is 6, or 2 over the ground. With rush 2 the road runs at 8,
// and 8 + 0.5 * 8 / 2 = 10 is again 2 over it.
float EnemySpeed(float multiple, float roadSpeed, std::optional<float> vehicleRush) {
  if (!vehicleRush) return multiple * roadSpeed;
  return roadSpeed + (multiple - 1) * roadSpeed / *vehicleRush;
}

}  // namespace game::formulas
