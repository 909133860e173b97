#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <tuple>
#include <vector>

#include "core/data/Enums.h"
#include "engine/base/Calendar.h"

namespace game {

/// Members of a saved record that this version does not know (a later version's, or put in by hand): a JSON object, in
/// the order they came. Null where there are none.
using LaterMembers = std::shared_ptr<const nlohmann::ordered_json>;

/// One item that the player owns. `Id` is its row of the weapon table.
struct BagItem {
  eItemType Tp = eItemType::Null;
  int Id = 0;
  int Level = 0;
  /// The gold that has gone into reinforcing it.
  int CostGold = 0;
  /// Written back as they came, after the others.
  LaterMembers laterMembers;

  /// By what this version knows of an item.
  bool operator==(const BagItem& other) const {
    return std::tie(Tp, Id, Level, CostGold) == std::tie(other.Tp, other.Id, other.Level, other.CostGold);
  }
};

/// An item is one thing wherever it is shown or moved to, so the bag, the slots and the views share it.
using BagItemPtr = std::shared_ptr<BagItem>;

inline BagItemPtr MakeItem(const BagItem& item) { return std::make_shared<BagItem>(item); }
inline bool IsEmpty(const BagItemPtr& item) { return !item || item->Tp == eItemType::Null; }

/// The places in `PlayerInformation::EquipItems`.
namespace slot {
inline constexpr int kFirstWeapon = 0;
inline constexpr int kHelmet = 1;
inline constexpr int kFirstDrone = 2;
inline constexpr int kSecondWeapon = 3;
inline constexpr int kArmor = 4;
inline constexpr int kSecondDrone = 5;
inline constexpr int kCount = 6;
/// What each place takes.
inline constexpr eItemType kKinds[kCount] = {eItemType::Weapon, eItemType::Helmet, eItemType::UAV,
                                             eItemType::Weapon, eItemType::Armor,  eItemType::UAV};
}  // namespace slot

inline constexpr int kDialPrizeCount = 6;
inline constexpr int kErnieCardCount = 16;
inline constexpr int kSignDayCount = 9;
/// The `boxscore` at which the next kill drops a box.
inline constexpr float kFullBoxScore = 1000;

/// A day of the calendar. A later day is the greater.
struct LastDate {
  int year = 0;
  int month = 0;
  int day = 0;

  /// Written back as they came, after the others.
  LaterMembers laterMembers;

  static LastDate Of(engine::DateTime time) { return {time.Year(), time.Month(), time.Day()}; }
  /// By the device's local clock.
  static LastDate Today();

  /// By the day alone.
  auto operator<=>(const LastDate& other) const {
    return std::tie(year, month, day) <=> std::tie(other.year, other.month, other.day);
  }
  bool operator==(const LastDate& other) const {
    return std::tie(year, month, day) == std::tie(other.year, other.month, other.day);
  }
};

/// A step of the tutorial that has been opened.
struct NovData {
  int ID = 0;
  bool IsOver = false;
  /// Written back as they came, after the others.
  LaterMembers laterMembers;
};

/// All of the player's progress and settings. The members but the last, their names and their order are the save file's
/// format; one that a file leaves out has the value given here, which is not always that of a new game.
struct PlayerInformation {
  /// Changed only through the manager's AddMoney and AddGold.
  int money = 0;
  int gold = 0;
  /// The player's level; the fraction is the progress towards the next.
  float lv = 0;
  /// By TalentType.
  std::vector<int> talentLvList;
  int skillNum1 = 0;
  /// The highest stage unlocked.
  int stage = 0;
  int powerLv = 0;
  int moneyLv = 0;
  int critsLv = 0;
  /// Sound effects, music, vibration, and the slow motion when the finger is lifted.
  bool musicOn = false;
  bool bgmOn = false;
  bool shakeOn = false;
  bool RaiseOn = false;
  float baseExp = 0;
  /// A bit for each elite.
  std::vector<std::uint64_t> EliteRecord;
  LanguageEnum GameLanguage = LanguageEnum::Null;
  /// The request for a rating has been answered.
  bool isCommented = false;
  /// The first battle has been finished.
  bool EnterGame = false;
  /// Progress towards the next drop box.
  float boxscore = 0;
  /// The adaptive difficulty; 0 until the first battle sets it.
  float Diffculty = 0;
  /// The weapon button last chosen in battle.
  int GunInBattle = 0;
  /// Vehicle stages played.
  int CarIndex = 0;
  int FlyMachineID = 0;
  bool HaveDog = false;
  std::vector<BagItemPtr> BagItems;
  /// By `slot`. Test a place with IsEmpty.
  std::vector<BagItemPtr> EquipItems;
  /// The price of the next talent.
  int lastTalentPrice = 0;
  /// The next day of the sign-in calendar, from 1.
  int lastSignDay = 0;
  LastDate lastSignDate;
  LastDate lastRefeshDayRewardDate;
  /// Today's prizes on the lucky wheel, and the spins taken.
  std::vector<RewardEnum> dialRewardTypes;
  std::vector<int> dialRewardNums;
  int dialNum = 0;
  /// Which cards of today's slot grid are open, and the draws taken.
  std::vector<bool> ernieStates;
  int ernieNum = 0;
  /// Today's free box, spin, lucky card and time-limited offer.
  bool hasGetFirstFreeBox = false;
  bool hasGetFirstFreeDial = false;
  bool hasGetFirstFreeRandom = false;
  bool hasGetFirstTimeLimit = false;
  bool hasGetNewPlayerGiftFirst = false;
  LastDate getfirstNewplayergiftDate;
  bool hasGetNewPlayerGiftSecond = false;
  std::vector<NovData> GuideData;
  bool isGuideOver = false;
  /// Defeats counted for the hint that follows the first three.
  int DieTimes = 0;
  /// Advertisements watched, and which of their milestones have been reported.
  int AdTimes = 0;
  bool IsSend20 = false;
  bool IsSend50 = false;
  bool IsSend100 = false;
  std::string Country;
  std::string DeepLinkUri;
  /// No more interstitials.
  bool RemoveAds = false;
  /// Written back as they came, after the others.
  LaterMembers laterMembers;

  /// The record of a player who starts today.
  static PlayerInformation NewGame(LastDate today);
  /// Brings a record that was read from a file back into shape, keeping all of it that is valid. Answers whether
  /// anything in it was wrong, as against merely due: the record grows with the stages, and today's draws may be
  /// yet to come.
  bool Repair(LastDate today);

  /// Every third draw of the slot grid takes a video.
  bool NextErnieDrawNeedsVideo() const { return ernieNum % 3 == 2; }
  int TalentLevel(TalentType talent) const { return talentLvList.at(static_cast<std::size_t>(talent)); }
};

}  // namespace game
