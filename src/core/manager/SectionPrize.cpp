/*
 * Works out from the record and the last battle whether a section prize is due, and makes the gun.
 * The pieces are independent: MakeSectionGun does not check IsStageRewardDue.
 */
#include "core/manager/SectionPrize.h"

#include <algorithm>

#include "core/manager/Manager_Medium.h"

namespace game {
namespace {

constexpr int kLastRewardedStage = 24;
constexpr int kRewardLevel = 1;

WeaponEnum KindOfSection(int section) {
  switch (section) {
    case 1: return weapon::kLaserGun;
    case 2: return weapon::kRocketLauncher;
    case 3: return weapon::kHeavyMachineGun;
    case 4: return weapon::kFlamethrower;
    default: return weapon::kRifle;
  }
}

}  // namespace

int SectionsCleared() { return Record().stage / Config().LvCountInSection; }

// With 5 levels a section, winning level 5 counts while the stage is 6; replaying it at stage 9
// does not.
bool IsStageRewardDue() {
  const int played = Medium().lastSelectLevel;
  return Medium().levelWin && Record().stage == played + 1 && played % Config().LvCountInSection == 0 &&
         played <= kLastRewardedStage;
}

// Takes the first table row of the kind, so row order matters.
BagItemPtr MakeSectionGun() {
  const auto& rows = Tables().List_Weapon;
  const auto row = std::ranges::find(rows, KindOfSection(SectionsCleared()), &WeaponData::Type);
  return row == rows.end() ? nullptr : MakeItem({.Tp = eItemType::Weapon, .Id = (*row)->ID, .Level = kRewardLevel});
}

}  // namespace game
