#pragma once

#include "core/save/PlayerInformation.h"

// What the campaign's bot does in the menu between two battles, through the pointer alone. Each errand starts and ends
// on the main panel.
namespace driver {

class Driver;

/// How much the bot makes of an item: its row's fighting capacity, grown as its levels and upgrades have grown its
/// stat. 0 for an empty place.
float WorthOf(const game::BagItemPtr& item);

/// Merges all twins, wears the best of each kind, and spends the gems on what is worn.
void ImproveGear(Driver& driver);

/// Puts a gun back in its slot if the prize for a section has sent it to the bag.
void TakeUpAgain(Driver& driver, int gunId, int place);

/// Draws talents for as long as the coins last.
void TrainTalents(Driver& driver);

}  // namespace driver
