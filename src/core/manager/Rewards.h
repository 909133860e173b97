#pragma once

#include "core/data/Enums.h"
#include "engine/base/Math.h"

namespace game {

/// The one way a prize is given. Gold and money fly to the top bar from `source`; boxes open at once, free of charge,
/// on the box panel. An Equipment prize is not given here, since only its panel knows which item it is.
void GrantReward(RewardEnum type, int amount, engine::Vec3 source = engine::kZero);

/// The sprite that stands for a prize of that kind, or an empty path for Equipment.
const char* RewardIcon(RewardEnum type);

}  // namespace game
