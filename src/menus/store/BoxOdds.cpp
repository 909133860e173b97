/*
 * Works out and writes the chance of each group of items in a box. SetContent adds up the weights
 * of all weapons by the group that GroupOf gives them, divides by the table's total for the same
 * kind of box, and fills one line per group.
 */
#include "menus/store/BoxOdds.h"

#include <array>

#include "core/framework/Panel.h"
#include "core/manager/Manager_Medium.h"
#include "engine/base/Format.h"
#include "engine/scene/Fields.h"
#include "menus/store/StoreTexts.h"

namespace game {
namespace {

// The order is shared with the scene and the texts: kLegendaryGuns is 2, so it fills the third
// child of Lines and reads text 26 + 2 = 28.
enum Group { kCommonGuns, kRareGuns, kLegendaryGuns, kHelmets, kArmors, kDrones, kGroupCount };

constexpr int kRareQuality = 2;
constexpr int kLegendaryQuality = 4;

Group GroupOf(const WeaponData& row) {
  switch (row.ItemType) {
    case eItemType::Helmet: return kHelmets;
    case eItemType::Armor: return kArmors;
    case eItemType::UAV: return kDrones;
    default: break;
  }
  // Reached by guns alone, the best quality tested first: 4 and up is legendary, 2 and 3 are rare,
  // and anything lower is common.
  if (row.Quality >= kLegendaryQuality) return kLegendaryGuns;
  return row.Quality >= kRareQuality ? kRareGuns : kCommonGuns;
}

}  // namespace

REGISTER_COMPONENT(BoxOdds);

void BoxOdds::Describe(Fields& fields) { BIND(fields, isHigh, Prob_Title, Lines); }

void BoxOdds::SetContent() {
  // Starts at zero, so a group without items shows a chance of 0. Being doubles, the sums keep
  // their fraction when divided by the whole-number total below.
  std::array<double, kGroupCount> weights{};
  for (const WeaponData* row : Tables().List_Weapon) {
    weights[GroupOf(*row)] += isHigh ? row->HighProbability : row->LowProbability;
  }
  const int total = isHigh ? Tables()._totalHighProbability : Tables()._totalLowProbability;

  Prob_Title->SetText(TextOf(store_text::kGroup, store_text::kOdds));
  for (int group = 0; group < kGroupCount; ++group) {
    const Ref<Node> line = Lines->Child(group);
    line->Find("Group")->Get<Text>()->SetText(TextOf(store_text::kGroup, store_text::kFirstOddsLine + group));
    line->Find("Chance")->Get<Text>()->SetText(FormatPercent(weights[group] / total));
  }
}

}  // namespace game
