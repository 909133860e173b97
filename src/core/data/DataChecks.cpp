/*
 * Compares the loaded tables with what the code relies on, and stops at the first breach. Each
 * check walks a record in memory alongside the Data it was read from, so that a failure can point
 * at the exact row of the file. Most rules are written as chains on a temporary Table, which pairs
 * a list of rows with its place. The Check overloads at the end are the entry points, one for each
 * kind of record, and CheckScenes spans two of them.
 */
#include "core/data/DataChecks.h"

#include <fmt/core.h>

#include <algorithm>
#include <functional>
#include <set>
#include <span>

#include "core/data/Manager_Data.h"
#include "core/save/PlayerInformation.h"

namespace game {
namespace {

using engine::Data;

constexpr int kZombieKinds = 16;
constexpr int kUpgradeKinds = 3;
// Shot is 1 and the others count up from it, so this is 7. It relies on Mouse staying the last
// kind; one added after it would be refused in LevelConfigDatas.
constexpr int kLevelKinds = static_cast<int>(eLevelType::Mouse);
/// Keeps the sum of a table's weights well inside an int.
constexpr int kLargestWeight = 1'000'000;

// Spawn tables and the list of elites may name only these, so a new enemy has to be added here
// before the data can use it.
constexpr std::string_view kSpawnNames[] = {"Walker",    "Runner",  "Giant",    "Elite",        "SixFeet",
                                            "BigSpider", "Mouse",   "Scorpion", "BigHand",      "Pillar",
                                            "Dragonfly", "Leopard", "Tortoise", "Walker_Shield"};
constexpr std::string_view kTrapColours[] = {"Green", "Blue", "Yellow", "Red"};

/// How many texts the game reads of each group.
constexpr std::pair<std::string_view, int> kTextCounts[] = {
    {"Public", 16},           {"EquipPanel", 27},  {"MainPanel", 21},         {"BattlePanel", 23},
    {"BattleEndPanel", 11},   {"DiePanel", 4},     {"FixupPanel", 2},         {"StorePanel", 34},
    {"DialPanel", 5},         {"SigninPanel", 12}, {"RandomPanel", 4},        {"TalentPanel", 11},
    {"SettingPanel", 7},      {"CommentPanel", 4}, {"NewPlayerGiftPanel", 4}, {"SuperGiftPanel", 4},
    {"StageRewardPanel", 25}, {"TestPanel", 12}};

bool IsOneOf(std::string_view name, std::span<const std::string_view> names) {
  return std::ranges::find(names, name) != names.end();
}

// Zero is allowed and gives a row no weight. The upper limit leaves room for over 2,000 rows of
// the largest weight in a 32-bit sum.
bool IsWeight(int weight) { return weight >= 0 && weight <= kLargestWeight; }

template <class Key>
std::string Spell(const Key& key) {
  // Enum keys are reported by name, as the assets spell them, and other keys by value. The branch
  // is chosen at compile time, so a key type needs to support just one of the two.
  if constexpr (std::is_enum_v<Key>) {
    return std::string(engine::NameOf(key));
  } else {
    return fmt::format("{}", key);
  }
}

/// A list of rows and its place in a file. Its checks chain.
template <class Row>
class Table {
 public:
  // Holds the rows by reference, so the list must outlive the Table. The checks below use each
  // Table within a single statement.
  Table(const std::vector<Row>& rows, Data place) : rows_(rows), place_(std::move(place)) {}

  const Table& AtLeast(std::size_t count) const {
    if (rows_.size() < count) place_.Fail(fmt::format("has {} rows and needs at least {}", rows_.size(), count));
    return *this;
  }

  // Rows are tried in file order, and the first that breaks the rule ends the check with `reason`.
  // An empty list passes, so a table that must have rows also needs AtLeast or Has.
  const Table& Each(const std::function<bool(const Row&)>& holds, std::string_view reason) const {
    for (std::size_t i = 0; i < rows_.size(); ++i) {
      if (!holds(rows_[i])) Fail(i, reason);
    }
    return *this;
  }

  template <class Key>
  const Table& KeyedBy(Key Row::*key) const {
    std::set<Key> seen;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
      // The later of two equal rows is the one reported. With the keys 1, 2, 1, the failure points
      // at the third row.
      if (!seen.insert(rows_[i].*key).second) Fail(i, fmt::format("the key {} is used twice", Spell(rows_[i].*key)));
    }
    return *this;
  }

  /// There is a row for every key from `first` to `last`.
  template <class Key>
  const Table& Has(Key Row::*key, Key first, Key last) const {
    // Counting in int lets one loop serve both numbers and enums, provided that the enum has no
    // gaps between `first` and `last`. Rows with keys outside the range are accepted, and if
    // `last` is below `first` nothing is required.
    for (int number = static_cast<int>(first); number <= static_cast<int>(last); ++number) {
      const auto wanted = static_cast<Key>(number);
      if (std::ranges::find(rows_, wanted, key) == rows_.end()) place_.Fail("there is no row for " + Spell(wanted));
    }
    return *this;
  }

  template <class Key>
  const Table& KeyedBy(Key Row::*key, Key first, Key last) const {
    // Together these demand exactly one row for each key in the range. Further rows may follow as
    // long as their keys are unique too.
    return KeyedBy(key).Has(key, first, last);
  }

  const Table& AscendingStages() const {
    // Starts at the second row, since each is compared with the one before; an empty list or a
    // single row passes. Equal stages fail as well: 5, 10, 10 is refused at the third row.
    for (std::size_t i = 1; i < rows_.size(); ++i) {
      if (rows_[i].Stage <= rows_[i - 1].Stage) Fail(i, "Stage must be greater than in the row before");
    }
    return *this;
  }

 private:
  // The index counts rows in memory and is used unchanged in the file's list, so both must hold
  // the same rows in the same order.
  [[noreturn]] void Fail(std::size_t row, std::string_view reason) const { place_.List()[row].Fail(reason); }

  const std::vector<Row>& rows_;
  Data place_;
};

void CheckTexts(const std::vector<LanguageData>& texts, const Data& place) {
  for (const auto& [group, needed] : kTextCounts) {
    // The counts are minimums, so a group may hold more texts than the game reads.
    const auto count = std::ranges::count(texts, group, &LanguageData::Panel);
    if (count < needed) place.Fail(fmt::format("the group \"{}\" has {} texts and needs {}", group, count, needed));
  }
}

void CheckItems(const ResourcesData& data, const Data& file) {
  // IDs count from 1 but texts from 0, hence the two different ranges below. With 27 texts, an ID
  // may be 1 to 27 and a PropName 0 to 26.
  const auto texts = std::ranges::count(data.languageDatas, "EquipPanel", &LanguageData::Panel);
  // Weapons and drones are the items that must have a Num above 0; for helmets and armour it is
  // not checked.
  const auto fires = [](const WeaponData& row) {
    return row.ItemType == eItemType::Weapon || row.ItemType == eItemType::UAV;
  };
  // Passing the fallback ID as both ends of the range makes every ID unique but requires only that
  // one row. The next lines add the range of guns from _shotStartId to _shotEndId, and at least
  // one pistol.
  Table(data.weaponDatas, file["weaponDatas"])
      .KeyedBy(&WeaponData::ID, Manager_Data::kFallbackWeaponId, Manager_Data::kFallbackWeaponId)
      .Has(&WeaponData::ID, Manager_Data::_shotStartId, Manager_Data::_shotEndId)
      .Has(&WeaponData::Type, weapon::kPistol, weapon::kPistol)
      .Each([](auto& row) { return row.ItemType != eItemType::Null; }, "ItemType must not be Null")
      .Each([&](auto& row) { return row.ID >= 1 && row.ID <= texts; }, "there is no EquipPanel text at ID - 1")
      .Each([&](auto& row) { return row.PropName >= 0 && row.PropName < texts; }, "there is no text at PropName")
      .Each([&](auto& row) { return !fires(row) || row.Num > 0; }, "Num must be above 0")
      .Each([](auto& row) { return row.IntensifyPrice > 0; }, "IntensifyPrice must be above 0")
      .Each([](auto& row) { return IsWeight(row.LowProbability) && IsWeight(row.HighProbability); },
            "a probability must be from 0 to a million");
}

void CheckBattle(const ResourcesData& data, const Data& file) {
  Table(data.zombieDatas, file["zombieDatas"])
      .KeyedBy(&ZombieData::ID, 1, kZombieKinds)
      .Each([](auto& row) { return !row.PrefabName.empty(); }, "PrefabName is empty");
  Table(data.skillStrongDatas, file["skillStrongDatas"]).KeyedBy(&SkillStrongData::ID, 1, kUpgradeKinds);
  Table(data.skillEffectDatas, file["skillEffectDatas"]).KeyedBy(&SkillEffectData::ID, 1, kUpgradeKinds);
  // Heal is asked for separately because the five shoulder kinds stand between it and DownSpeed in
  // the enum, and their rows may be absent.
  Table(data.buffDatas, file["buffDatas"])
      .KeyedBy(&BuffData::Type, BuffType::UpDamage, BuffType::DownSpeed)
      .Has(&BuffData::Type, BuffType::Heal, BuffType::Heal);
  Table(data.playerBaseDatas, file["playerBaseDatas"])
      .KeyedBy(&PlayerBaseData::Type, PlayerBaseType::Crit, PlayerBaseType::Hp);
  Table(data.LevelConfigDatas, file["LevelConfigDatas"])
      .AtLeast(kLevelRowCount)
      .Each([](auto& row) { return row.LvType >= 1 && row.LvType <= kLevelKinds; }, "LvType is not a kind of level");
  Table(data.DiffcultDatas, file["DiffcultDatas"])
      .AtLeast(1)
      .Each([](auto& row) { return row.DownLimit <= row.UpLimit; }, "DownLimit is above UpLimit");
  // The first two tables may be empty, whereas stageDiffDatas needs at least one row. All three
  // must be sorted by stage.
  Table(data.BoxScoreDatas, file["BoxScoreDatas"]).AscendingStages();
  Table(data.zombieOpenLvDatas, file["zombieOpenLvDatas"]).AscendingStages();
  Table(data.stageDiffDatas, file["stageDiffDatas"]).AtLeast(1).AscendingStages();
}

void CheckMenus(const ResourcesData& data, const Data& file) {
  Table(data.taskDatas, file["taskDatas"]).KeyedBy(&TaskData::ID);
  // Talent IDs count from 0, so the nine talents need 0 to 8, while the sign-in days below count
  // from 1.
  Table(data.talentDatas, file["talentDatas"]).KeyedBy(&TalentData::ID, 0, kTalentCount - 1);
  Table(data.signinDatas, file["signinDatas"]).KeyedBy(&SigninData::ID, 1, kSignDayCount);
  Table(data.dialDatas, file["dialDatas"])
      .AtLeast(1)
      .Each([](auto& row) { return row.MinNum <= row.MaxNum; }, "MinNum is above MaxNum");
  Table(data.ernieDatas, file["ernieDatas"]).KeyedBy(&ErnieData::Index, 0, kErnieCardCount - 1);
  Table(data.stageRewardDatas, file["stageRewardDatas"]).KeyedBy(&StageRewardData::ID, 0, 0);
  Table(data.luckyCardDatas, file["luckyCardDatas"]).AtLeast(1);
  // With as many unique IDs as rows, and each number from 1 to `steps` present, the IDs are
  // exactly 1 to `steps`. In a guide of five rows, only the row with ID 5 is barred from having
  // IsNext at 1. An empty guide passes.
  const int steps = static_cast<int>(data.guideDatas.size());
  Table(data.guideDatas, file["guideDatas"])
      .KeyedBy(&NoviceGuideData::ID, 1, steps)
      .Each([&](auto& row) { return row.IsNext != 1 || row.ID < steps; }, "the last step has no next one");
}

}  // namespace

void Check(const ResourcesData& data, const Data& file) {
  // The texts come first, so CheckItems can count on at least the 27 EquipPanel texts when it
  // derives its ranges from them.
  CheckTexts(data.languageDatas, file["languageDatas"]);
  CheckItems(data, file);
  CheckBattle(data, file);
  CheckMenus(data, file);
}

void Check(const Configuration& config, const Data& file) {
  // The name serves both as the label and as the key looked up in the file, so it must match the
  // spelling there. Interstitial is not listed, because 0 is a valid setting for it.
  const std::pair<const char*, int> counts[] = {{"SceneCount", config.SceneCount},
                                                {"CommentLv", config.CommentLv},
                                                {"BloodMoon", config.BloodMoon},
                                                {"EliteInternal", config.EliteInternal},
                                                {"CarCount", config.CarCount},
                                                {"WaveCount", config.WaveCount},
                                                {"WaveAddInternal", config.WaveAddInternal},
                                                {"LvCountInSection", config.LvCountInSection},
                                                {"BaseHP", config.BaseHP}};
  for (const auto& [name, value] : counts) {
    if (value <= 0) file[name].Fail("must be above 0");
  }
  Table(config.EliteNames, file["EliteNames"])
      .AtLeast(1)
      .Each([](auto& name) { return IsOneOf(name, kSpawnNames); }, "there is no such enemy");
}

void Check(const LevelInfoNew& levels, const Data& file) {
  Table(levels.LevelType, file["LevelType"])
      .AtLeast(kLevelKinds)
      .Each([](auto& row) { return engine::EnumNamed<eLevelType>(row.LevelDescribe).has_value(); },
            "LevelDescribe is not a kind of level")
      .Each([](auto& row) { return row.ZombieCount_Min >= 0 && row.ZombieCount_Max > 0; },
            "ZombieCount_Max must be above 0, and ZombieCount_Min not below");
  // Each level row carries its own spawn list, so the check goes one layer deeper. Index i picks
  // the same level from the file and from memory, which puts the row inside BornZombie into the
  // message.
  const std::vector<Data> places = file["LevelType"].List();
  for (std::size_t i = 0; i < places.size(); ++i) {
    Table(levels.LevelType[i].BornZombie, places[i]["BornZombie"])
        .AtLeast(1)
        .Each([](auto& row) { return IsOneOf(row.Name, kSpawnNames); }, "there is no such enemy")
        .Each([](auto& row) { return IsWeight(row.Rate); }, "Rate must be from 0 to a million");
  }
}

void Check(const SpecialZBinfo& specials, const Data& file) {
  // No minimum is set, so a file without special enemies passes.
  Table(specials.SpecialZBs, file["SpecialZBs"])
      .Each([](auto& row) { return IsOneOf(row.SkillTp, kTrapColours); }, "SkillTp must be Green, Blue, Yellow or Red")
      .Each([](auto& row) { return !row.PrefabName.empty(); }, "PrefabName is empty");
}

void Check(const ZombieSkin& skins, const Data& file) {
  // Only duplicates are refused; a type without a skin row is accepted.
  Table(skins.SkinData, file["SkinData"]).KeyedBy(&ZombieSkinData::ZBType);
}

void CheckScenes(const ResourcesData& data, const Configuration& config, const Data& dataFile) {
  // Scenes are numbered from 0, so a SceneCount of 8 needs rows 0 to 7, and spare rows do no harm.
  // A count of 0 would require nothing here; the check of Configuration is what refuses it.
  Table(data.sceneFogDatas, dataFile["sceneFogDatas"]).Has(&SceneLightFogData::SceneID, 0, config.SceneCount - 1);
}

}  // namespace game
