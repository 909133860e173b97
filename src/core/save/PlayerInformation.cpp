#include "core/save/PlayerInformation.h"

#include <algorithm>

#include "engine/scene/World.h"

namespace game {
namespace {

constexpr int kStartingMoney = 1000;
constexpr BagItem kStartingRifle{eItemType::Weapon, 4, 1};
constexpr BagItem kStartingSidearm{eItemType::Weapon, 2, 1};
constexpr BagItem kStartingDrone{eItemType::UAV, 16, 1};

/// Far beyond any play, and small enough that nothing that is counted or scheduled by it overflows.
constexpr int kLargestCount = 100'000;

/// The elite record grows by a word this many stages before it is needed.
constexpr int kStagesPerEliteWord = 320;
constexpr int kEliteWordLead = 40;

/// Money for a place on the wheel that has lost its prize.
constexpr int kSparePrize = 100;

/// A date that is not today's, so that whatever happens once a day is due. On the first of a month its day is 0.
LastDate DayBefore(LastDate today) { return {today.year, today.month, today.day - 1}; }

std::vector<BagItemPtr> StartingEquipment() {
  std::vector<BagItemPtr> slots(slot::kCount);
  slots[slot::kFirstWeapon] = MakeItem(kStartingRifle);
  slots[slot::kSecondWeapon] = MakeItem(kStartingSidearm);
  return slots;
}

template <class Enum>
bool IsMember(Enum value) {
  return !engine::NameOf(value).empty();
}

void RepairNumbers(PlayerInformation& record) {
  record.stage = std::clamp(record.stage, 1, kLargestCount);
  record.lv = std::clamp<float>(record.lv, 1, kLargestCount);
  record.boxscore = std::clamp<float>(record.boxscore, 0, kFullBoxScore);
  record.GunInBattle = std::clamp(record.GunInBattle, 0, 1);
  for (int* amount : {&record.money, &record.gold, &record.lastTalentPrice}) *amount = std::max(*amount, 0);
  for (int* count : {&record.powerLv, &record.moneyLv, &record.critsLv, &record.CarIndex, &record.dialNum,
                     &record.ernieNum, &record.DieTimes, &record.AdTimes}) {
    *count = std::clamp(*count, 0, kLargestCount);
  }
  if (!IsMember(record.GameLanguage)) record.GameLanguage = LanguageEnum::Null;
}

void RepairProgress(PlayerInformation& record) {
  const std::size_t eliteWords = (record.stage + kEliteWordLead) / kStagesPerEliteWord + 1;
  if (record.EliteRecord.size() < eliteWords) record.EliteRecord.resize(eliteWords, 1);

  if (std::ssize(record.talentLvList) < kTalentCount) record.talentLvList.assign(kTalentCount, 0);
  for (int& level : record.talentLvList) level = std::clamp(level, 0, kLargestCount);
}

void RepairItem(BagItemPtr& item) {
  if (IsEmpty(item) || !IsMember(item->Tp)) {
    item = nullptr;
    return;
  }
  item->Level = std::max(item->Level, 1);
  item->CostGold = std::max(item->CostGold, 0);
}

void RepairItems(PlayerInformation& record) {
  std::vector<BagItemPtr>& worn = record.EquipItems;
  if (worn.empty()) worn = StartingEquipment();
  std::ranges::for_each(record.BagItems, RepairItem);
  std::ranges::for_each(worn, RepairItem);
  for (int place = 0; place < std::ssize(worn); ++place) {
    const bool fits = place < slot::kCount && worn[place] && worn[place]->Tp == slot::kKinds[place];
    if (!fits) record.BagItems.push_back(std::move(worn[place]));
  }
  worn.resize(slot::kCount);
  std::erase(record.BagItems, nullptr);
}

void RepairDailyRewards(PlayerInformation& record, LastDate today) {
  if (record.lastSignDay < 1 || record.lastSignDay > kSignDayCount) record.lastSignDay = 1;
  for (LastDate* date : {&record.lastSignDate, &record.lastRefeshDayRewardDate}) {
    if (date->year == 0) *date = DayBefore(today);
  }

  record.dialRewardTypes.resize(kDialPrizeCount, RewardEnum::Money);
  record.dialRewardNums.resize(kDialPrizeCount, 0);
  for (int place = 0; place < kDialPrizeCount; ++place) {
    if (IsMember(record.dialRewardTypes[place]) && record.dialRewardNums[place] > 0) continue;
    record.dialRewardTypes[place] = RewardEnum::Money;
    record.dialRewardNums[place] = kSparePrize;
  }
  record.ernieStates.resize(kErnieCardCount, false);
}

}  // namespace

LastDate LastDate::Today() { return Of(engine::Service<engine::Calendar>().Local()); }

PlayerInformation PlayerInformation::NewGame(LastDate today) {
  PlayerInformation record;
  record.money = kStartingMoney;
  record.lv = record.baseExp = 1;
  record.talentLvList.assign(kTalentCount, 0);
  record.stage = record.powerLv = record.moneyLv = record.critsLv = 1;
  record.musicOn = record.bgmOn = record.shakeOn = record.RaiseOn = true;
  record.EliteRecord = {0};
  // Two of a kind, for the tutorial to merge.
  record.BagItems = {MakeItem(kStartingDrone), MakeItem(kStartingDrone)};
  record.EquipItems = StartingEquipment();
  record.lastSignDay = 1;
  record.lastSignDate = record.lastRefeshDayRewardDate = DayBefore(today);
  return record;
}

void PlayerInformation::Repair(LastDate today) {
  RepairNumbers(*this);
  RepairProgress(*this);
  RepairItems(*this);
  RepairDailyRewards(*this, today);
}

}  // namespace game
