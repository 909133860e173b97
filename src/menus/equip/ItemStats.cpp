/*
 * Derives display figures from an item's table row, its level and the gold spent on it. The
 * functions change nothing, so they can be called at each redraw. Rows need an IntensifyPrice
 * other than zero, since both FightingCapacity and UpgradeCost divide by it.
 */
#include "menus/equip/ItemStats.h"

#include <algorithm>

#include "core/manager/Formulas.h"
#include "engine/base/Math.h"

namespace game::item_stats {

using engine::TruncToInt;

int BaseStat(const WeaponData& row, eItemType kind) {
  switch (kind) {
    case eItemType::Weapon:
    case eItemType::UAV: return row.Damage;
    case eItemType::Helmet: return row.Defence;
    case eItemType::Armor: return row.Hp;
    default: return 0;
  }
}

int FightingCapacity(const WeaponData& row, const BagItem& item, float capacityAdd) {
  // Level 3 with 500 gold spent at a price of 200 makes 2 + 2 = 4 steps; with a base of 100 and a
  // share of 0.25, the result is 200.
  const int steps = formulas::SaturatingAdd(item.Level - 1, item.CostGold / row.IntensifyPrice);
  const auto base = static_cast<float>(row.FightingCapacity);
  return TruncToInt(capacityAdd * base * static_cast<float>(steps) + base);
}

int UpgradeCost(const WeaponData& row, const BagItem& item) {
  constexpr int kStepsPerUpgrade = 3;
  const int price = row.IntensifyPrice;
  // At a price of 100, an unimproved item gives max(0, 100) and costs 300. With 25,050 gold spent,
  // the quotient 250 is rounded down to 200 and the cost is 600.
  const int steps = std::max(TruncToInt(1 / static_cast<float>(price) * static_cast<float>(item.CostGold)), price);
  return formulas::SaturatingMultiply(kStepsPerUpgrade, steps - steps % price);
}

WornTotals TotalsOf(const std::vector<BagItemPtr>& worn, const Manager_Data& tables) {
  // Takes the first filled place in the order given, so the second gun counts only while the first
  // slot is empty. With none filled the result is 0, which leaves a bare soldier just BaseHP.
  // `worn` must have an entry for every place asked for, even if null.
  const auto firstWorn = [&](std::initializer_list<int> places) {
    for (const int place : places) {
      const BagItemPtr& item = worn.at(place);
      if (IsEmpty(item)) continue;
      const WeaponData& row = tables.TryGetWeaponData(item->Id);
      return formulas::ItemStat(row, *item, BaseStat(row, slot::kKinds[place]));
    }
    return 0;
  };
  return {.attack = firstWorn({slot::kFirstWeapon, slot::kSecondWeapon}),
          .defence = tables.Config.PerDefence * static_cast<float>(firstWorn({slot::kHelmet})),
          .droneAttack = firstWorn({slot::kFirstDrone, slot::kSecondDrone}),
          .hitPoints = formulas::SaturatingAdd(firstWorn({slot::kArmor}), tables.Config.BaseHP)};
}

}  // namespace game::item_stats
