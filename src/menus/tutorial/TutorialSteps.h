#pragma once

#include "core/save/PlayerInformation.h"

// What the rows of the guide table ask of the player, and which of them he can still do.
namespace game::tutorial {

enum Step { kNoStep, kOpenEquipment, kMergeDrones, kEquipDrone, kGoBack, kStartBattle };

/// The saved state of a step, which is added to the record if the step has never been opened.
NovData& StateOf(PlayerInformation& record, int step);

/// The first step from `first` to `last` that is neither over nor pointless by now; kNoStep if there is none.
int NextStep(const PlayerInformation& record, int first, int last, bool equipmentIsOpen);

/// Brings the drones that the steps are about to the front of the bag, where the tutorial looks for them.
void LayOutBag(PlayerInformation& record);

}  // namespace game::tutorial
