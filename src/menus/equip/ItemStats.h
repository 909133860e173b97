#pragma once

#include <vector>

#include "core/data/Manager_Data.h"
#include "core/save/PlayerInformation.h"

// The figures that the menus show for an item, and for the set that the soldier wears.
namespace game::item_stats {

/// The column of its row that an item of that kind is about: damage, defence or hit points.
int BaseStat(const WeaponData& row, eItemType kind);

/// The one number by which items are compared. `capacityAdd` is the share that a level or an upgrade adds.
int FightingCapacity(const WeaponData& row, const BagItem& item, float capacityAdd);

/// The gold that the item's next upgrade costs.
int UpgradeCost(const WeaponData& row, const BagItem& item);

/// Without talents. Of two guns or two drones, only the first counts.
struct WornTotals {
  int attack = 0;
  /// The fraction of the damage that is warded off.
  float defence = 0;
  int droneAttack = 0;
  int hitPoints = 0;
};
WornTotals TotalsOf(const std::vector<BagItemPtr>& worn, const Manager_Data& tables);

}  // namespace game::item_stats
