#include "core/save/PlayerInformation.h"

#include <algorithm>

#include "engine/scene/World.h"

namespace game {
namespace {

constexpr int kStartingMoney = 1000;
const BagItem kStartingRifle{eItemType::Weapon, 4, 1};
const BagItem kStartingSidearm{eItemType::Weapon, 2, 1};
const BagItem kStartingDrone{eItemType::UAV, 16, 1};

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

/// Puts values right, and remembers whether any was wrong.
struct Mender {
  template <class T>
  void Set(T& value, const T& right) {
    if (value == right) return;
    value = right;
    mended = true;
  }
  template <class T>
  void Clamp(T& value, T least, T most) {
    Set(value, std::clamp(value, least, most));
  }

  bool mended = false;
};

void RepairNumbers(PlayerInformation& record, Mender& mend) {
  mend.Clamp(record.stage, 1, kLargestCount);
  mend.Clamp<float>(record.lv, 1, kLargestCount);
  mend.Clamp<float>(record.boxscore, 0, kFullBoxScore);
  mend.Clamp(record.GunInBattle, 0, 1);
  for (int* amount : {&record.money, &record.gold, &record.lastTalentPrice}) mend.Set(*amount, std::max(*amount, 0));
  for (int* count : {&record.powerLv, &record.moneyLv, &record.critsLv, &record.CarIndex, &record.dialNum,
                     &record.ernieNum, &record.DieTimes, &record.AdTimes}) {
    mend.Clamp(*count, 0, kLargestCount);
  }
  if (!IsMember(record.GameLanguage)) mend.Set(record.GameLanguage, LanguageEnum::Null);
}

void RepairProgress(PlayerInformation& record, Mender& mend) {
  // The record grows as the player goes on; that is no fault.
  const std::size_t eliteWords = (record.stage + kEliteWordLead) / kStagesPerEliteWord + 1;
  if (record.EliteRecord.size() < eliteWords) record.EliteRecord.resize(eliteWords, 1);

  if (std::ssize(record.talentLvList) < kTalentCount) mend.Set(record.talentLvList, std::vector<int>(kTalentCount, 0));
  for (int& level : record.talentLvList) mend.Clamp(level, 0, kLargestCount);
}

void RepairItem(BagItemPtr& item, Mender& mend) {
  if (IsEmpty(item)) {
    // The bag holds an empty place wherever an item has just been taken out to be worn.
    item = nullptr;
    return;
  }
  if (!IsMember(item->Tp)) {
    item = nullptr;
    mend.mended = true;
    return;
  }
  mend.Set(item->Level, std::max(item->Level, 1));
  mend.Set(item->CostGold, std::max(item->CostGold, 0));
}

void RepairItems(PlayerInformation& record, Mender& mend) {
  std::vector<BagItemPtr>& worn = record.EquipItems;
  if (worn.empty()) {
    worn = StartingEquipment();
    mend.mended = true;
  }
  for (BagItemPtr& item : record.BagItems) RepairItem(item, mend);
  for (BagItemPtr& item : worn) RepairItem(item, mend);
  for (int place = 0; place < std::ssize(worn); ++place) {
    const bool fits = place < slot::kCount && worn[place] && worn[place]->Tp == slot::kKinds[place];
    if (!fits && worn[place]) mend.mended = true;
    if (!fits) record.BagItems.push_back(std::move(worn[place]));
  }
  if (worn.size() != slot::kCount) mend.mended = true;
  worn.resize(slot::kCount);
  std::erase(record.BagItems, nullptr);
}

/// A list of today's draws that is empty has yet to be drawn; one that is there must be whole.
template <class T>
void RepairDraws(std::vector<T>& draws, std::size_t count, T blank, Mender& mend) {
  if (!draws.empty() && draws.size() != count) mend.mended = true;
  draws.resize(count, blank);
}

void RepairDailyRewards(PlayerInformation& record, LastDate today, Mender& mend) {
  if (record.lastSignDay < 1 || record.lastSignDay > kSignDayCount) mend.Set(record.lastSignDay, 1);
  for (LastDate* date : {&record.lastSignDate, &record.lastRefeshDayRewardDate}) {
    if (date->year == 0) mend.Set(*date, DayBefore(today));
  }

  const bool drawn = !record.dialRewardTypes.empty() || !record.dialRewardNums.empty();
  RepairDraws(record.dialRewardTypes, kDialPrizeCount, RewardEnum::Money, mend);
  RepairDraws(record.dialRewardNums, kDialPrizeCount, 0, mend);
  for (int place = 0; place < kDialPrizeCount; ++place) {
    if (IsMember(record.dialRewardTypes[place]) && record.dialRewardNums[place] > 0) continue;
    record.dialRewardTypes[place] = RewardEnum::Money;
    record.dialRewardNums[place] = kSparePrize;
    mend.mended |= drawn;
  }
  RepairDraws(record.ernieStates, kErnieCardCount, false, mend);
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

bool PlayerInformation::Repair(LastDate today) {
  Mender mend;
  RepairNumbers(*this, mend);
  RepairProgress(*this, mend);
  RepairItems(*this, mend);
  RepairDailyRewards(*this, today, mend);
  return mend.mended;
}

}  // namespace game
