#pragma once

#include <cstdint>
#include <vector>

#include "core/data/Rows.h"
#include "core/save/PlayerInformation.h"

// The arithmetic of the game's rules, on plain values.
namespace game::formulas {

/// Stops at the limits of an int instead of wrapping round.
int SaturatingAdd(int a, int b);
int SaturatingMultiply(int a, int b);

/// An item's value for one base column of its row (Damage, Defence or Hp), by its level and the gold put into it.
int ItemStat(const WeaponData& row, const BagItem& item, int base);
/// Its two parts, before each is cut to a whole number.
float LevelPart(const WeaponData& row, const BagItem& item, int base);
float UpgradePart(const WeaponData& row, const BagItem& item, int base);

/// What an item's level multiplies its damage by.
float LevelFactor(int level);
/// What a talent multiplies its stat by.
float TalentFactor(const TalentData& talent, int level);

int UpgradePrice(const SkillStrongData& row, int level);

/// The experience for one kill, `stagesBehind` the highest unlocked stage.
float ExpPerKill(float expPerLevel, int enemies, int stagesBehind);

/// Whether the elite record has the bit of that stage's elite set.
bool IsEliteRecorded(const std::vector<std::uint64_t>& record, int stage, int eliteInterval);

/// The section that a stage lies in, from 1.
int SectionOf(int stage, int stagesInSection);
/// The number of a stage within its section, from 1.
int PlaceInSection(int stage, int stagesInSection);

}  // namespace game::formulas
