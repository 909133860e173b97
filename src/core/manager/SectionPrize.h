// The prize for clearing a section for the first time.
#pragma once

#include "core/save/PlayerInformation.h"

namespace game {

/// The number of whole sections that the player has unlocked, which the prize grows with.
int SectionsCleared();
/// The last battle was the first win of an early section's last stage.
bool IsStageRewardDue();
/// A new gun for the sections cleared, which belongs nowhere yet. Null if the table has none of their kind.
BagItemPtr MakeSectionGun();

}  // namespace game
