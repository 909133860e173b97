#pragma once

#include "core/manager/Manager_Medium.h"

namespace game {

/// The number of whole sections that the player has unlocked, which the stage rewards grow with.
inline int SectionsCleared() { return Record().stage / Config().LvCountInSection; }

}  // namespace game
