/*
 * Computes item stats, prices, experience and stage positions purely from the arguments, without
 * any state. Scaling is done in floating point and cut or rounded to whole numbers last, while
 * stage numbers are split by integer division.
 */
#include "core/manager/Formulas.h"

#include <cmath>

#include "engine/base/Math.h"

namespace game::formulas {

using engine::CeilToInt;
using engine::TruncToInt;

int SaturatingAdd(int a, int b) { return TruncToInt(static_cast<double>(a) + b); }

// A double rounds products beyond 2^53, but those lie far outside an int anyway.
int SaturatingMultiply(int a, int b) { return TruncToInt(static_cast<double>(a) * b); }

int ItemStat(const WeaponData& row, const BagItem& item, int base) {
  // Each part is cut on its own, so 10.6 and 5.6 give 15, not 16.
  return SaturatingAdd(TruncToInt(LevelPart(row, item, base)), TruncToInt(UpgradePart(row, item, base)));
}

float LevelPart(const WeaponData& row, const BagItem& item, int base) {
  // Level 1 gives the plain base. With LvUpAdd 0.1, level 3 and base 100 the result is 120.
  return (row.LvUpAdd * (static_cast<float>(item.Level) - 1) + 1) * static_cast<float>(base);
}

float UpgradePart(const WeaponData& row, const BagItem& item, int base) {
  const float perGold = row.IntensifyProp * static_cast<float>(base) / static_cast<float>(row.IntensifyPrice);
  return perGold * static_cast<float>(item.CostGold);
}

float LevelFactor(int level) { return (static_cast<float>(level) - 1) * 0.05f + 1; }

float TalentFactor(const TalentData& talent, int level) { return talent.Coe * 0.01f * static_cast<float>(level) + 1; }

int UpgradePrice(const SkillStrongData& row, int level) {
  return CeilToInt(row.Coe * static_cast<float>(level) + static_cast<float>(row.Base));
}

float ExpPerKill(float expPerLevel, int enemies, int stagesBehind) {
  constexpr int kStagesToNothing = 50;
  constexpr float kShareForKills = 0.8f;
  if (enemies <= 0) return 0;
  const float full = expPerLevel / static_cast<float>(enemies);
  // Ten stages behind leaves 1 - 10 / 50 = 0.8 of the full value. From 50 on, where the line would
  // reach zero, a hundredth is still paid.
  const float faded =
      stagesBehind >= kStagesToNothing ? full / 100 : full * (1 - static_cast<float>(stagesBehind) / kStagesToNothing);
  return faded * kShareForKills;
}

bool IsEliteRecorded(const std::vector<std::uint64_t>& record, int stage, int eliteInterval) {
  constexpr std::size_t kBits = 64;
  const auto elite = static_cast<std::size_t>(stage / eliteInterval);
  const std::size_t word = elite / kBits;
  // The bit lies one below the elite's place in its word, wrapping round: elite 1 is bit 0 of word
  // 0, elite 64 is bit 63 of word 1. Whatever sets the bits must use the same layout. A word past
  // the end counts as unset.
  return word < record.size() && (record[word] >> (elite + kBits - 1) % kBits & 1) != 0;
}

// Taking 1 off first keeps a section's last stage inside it: with 10 to a section, stage 20 is
// place 10 of section 2.
int SectionOf(int stage, int stagesInSection) { return (stage - 1) / stagesInSection + 1; }

int PlaceInSection(int stage, int stagesInSection) { return (stage - 1) % stagesInSection + 1; }

}  // namespace game::formulas
