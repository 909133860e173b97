/*
 * Gives names to the positions of the equipment panel's texts in their group, and finds an item's
 * name there by its ID.
 */
#pragma once

#include "core/data/Rows.h"
#include "core/framework/Panel.h"

namespace game::equip_text {

inline constexpr std::string_view kGroup = "EquipPanel";

/// The items' names come before these.
enum Position {
  kAttack = 16,
  kHitPoints,
  kDroneAttack,
  kDefence,
  kTitle,
  kCooldown = 22,
  kQuickCooldown,
  kUpgrade,
  kFightingCapacity,
  kMergeTip,
};

// IDs count from 1 and positions from 0, so ID 16 reads position 15, the last before kAttack.
inline const std::string& ItemName(const WeaponData& row) { return TextOf(kGroup, row.ID - 1); }

}  // namespace game::equip_text
