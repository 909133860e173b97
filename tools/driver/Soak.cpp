/*
 * Plays the game at random and throws as soon as a check fails. SoakRun derives the save,
 * language, advertisements and dice from the seed; Play launches the driver, fills the bag, then
 * repeats one monkey action, a check and some meddling. Check compares the record with the levels
 * that the check before it left in levels_, and adds what it sees to the caller's tally. The
 * options are kept so that Relaunch can alter and reuse them.
 */
#include "driver/Soak.h"

#include <fmt/core.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "battle/player/Player.h"
#include "core/manager/Manager_Medium.h"
#include "driver/BattleBot.h"
#include "driver/Driver.h"
#include "driver/Monkey.h"
#include "driver/State.h"
#include "driver/Wayfinding.h"
#include "engine/assets/Data.h"
#include "engine/scene/Faults.h"

namespace driver {
namespace {

using namespace game;  // NOLINT(google-build-using-namespace)
using engine::Json;

struct StartingPoint {
  std::string_view name;
  /// Merged over a new player's record.
  std::string_view save;
  /// Drawn as from boxes, on top of what the save holds.
  int extraItems = 0;
  /// The bot fights the first battle, for the sake of the panels that only its victory leads to.
  bool botBegins = false;
};

constexpr StartingPoint kStartingPoints[] = {
    {"new", "{}"},
    {"tutorial", R"({"EnterGame": true, "stage": 2})"},
    {"mid-tutorial",
     R"({"EnterGame": true, "stage": 2, "GuideData": [{"ID": 1, "IsOver": true}, {"ID": 2, "IsOver": false}]})", 3},
    {"poor", R"({"EnterGame": true, "isGuideOver": true, "stage": 4, "money": 0})"},
    {"rich",
     R"({"EnterGame": true, "isGuideOver": true, "stage": 11, "lv": 30, "money": 2147483000, "gold": 2147483000})", 8},
    {"full bag", R"({"EnterGame": true, "isGuideOver": true, "stage": 17, "lv": 9, "money": 90000, "gold": 4000})",
     200},
    {"end of a section",
     R"({"EnterGame": true, "isGuideOver": true, "stage": 24, "gold": 500,
         "EquipItems": [{"Tp": 1, "Id": 4, "Level": 500}, {"Tp": 2, "Id": 11, "Level": 500}]})",
     0, true},
    {"before the rating",
     R"({"EnterGame": true, "isGuideOver": true, "stage": 10,
         "EquipItems": [{"Tp": 1, "Id": 7, "Level": 500}, {"Tp": 2, "Id": 12, "Level": 500}]})",
     0, true},
    {"late", R"({"EnterGame": true, "isGuideOver": true, "stage": 61, "lv": 40, "money": 500000, "gold": 20000})", 20},
    {"very late", R"({"EnterGame": true, "isGuideOver": true, "stage": 999, "lv": 300, "isCommented": true})", 20},
};
constexpr int kPoints = std::size(kStartingPoints);
/// Two languages, with and without advertisements.
constexpr int kVariants = 4;

constexpr int kHighestItemLevel = 30;
constexpr platform::Size kPictureSize{90, 160};
// Odds for each action, not a fixed interval: one chance in 150 every time. The other kActionsPer
// constants work alike.
constexpr int kActionsPerPicture = 150;
constexpr int kActionsPerHitch = 25;
constexpr float kLongestHitch = 2;
constexpr int kActionsPerRelaunch = 400;
constexpr int kLongestAbsence = 30 * 3600;
/// Left to itself the monkey would spend nine actions in ten on the road. So its battles are helped to their end: by
/// the bot, or more often, because that costs no frames, by a blow that fells the fighter wherever he is.
constexpr int kActionsPerHelp = 30;
// One help in five goes to the bot and the rest are blows, so the bot steps in about once in 150
// actions on the road.
constexpr int kHelpsPerFight = 5;
constexpr float kLongestFight = 150;
constexpr int kMortalBlow = 1'000'000;

/// The levels of all the items of each id, worn or not. Merging keeps these, and nothing in the game lowers them.
std::map<int, std::int64_t> LevelsById() {
  std::map<int, std::int64_t> levels;
  for (const auto* items : {&Record().BagItems, &Record().EquipItems}) {
    for (const BagItemPtr& item : *items) {
      if (!IsEmpty(item)) levels[item->Id] += item->Level;
    }
  }
  return levels;
}

class SoakRun {
 public:
  SoakRun(std::uint64_t seed, const std::filesystem::path& folder, SoakTally& tally)
      : start_(kStartingPoints[seed % kPoints]), tally_(tally) {
    // Seed 25 gives start 5, "full bag"; 25 / 10 = 2 is even, hence English; 2 % 4 = 2 is not
    // below 2, hence no advertisements. So the language changes every 10 seeds, the advertisements
    // every 20, and the pattern repeats after 40.
    const bool isChinese = seed / kPoints % 2 == 1;
    const bool hasAds = seed / kPoints % kVariants < 2;
    title_ = fmt::format("seed {} ({}, {}, {})", seed, start_.name, isChinese ? "Chinese" : "English",
                         hasAds ? "ads" : "no ads");
    options_ = {.launch = {.dataFolder = folder,
                           .settingsFile = folder / "config.json",
                           .size = kPictureSize,
                           .locale = isChinese ? "zh_CN" : "en_US"},
                .seed = seed,
                // Most runs see midnight, and the turn of the year with it.
                .clock = engine::DateTime::From(2027, 12, 31, 23, 57, 0),
                .savePatches = {std::string(start_.save)}};
    // The unnamed stream closes at the end of this statement, so the settings are written before
    // Play launches the driver. The folder must exist already.
    std::ofstream(options_.launch.settingsFile) << Json{{"ads", hasAds ? "house" : "none"}};
  }

  void Play(int actions) {
    int done = 0;
    try {
      driver_.emplace(options_);
      FillBag();
      if (start_.botBegins) {
        SetOut();
        PlayBattle(*driver_, kLongestBattle);
      }
      for (; done < actions; ++done, ++tally_.actions) {
        // One action at a time, so that a failed check points to the action behind it. The count
        // grows only after all three steps: a failure during the first action reads "after 0
        // actions".
        Monkey(*driver_, 1);
        Check();
        Meddle();
      }
      SetOut();
      Check();
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("{}, after {} actions: {}", title_, done, error.what()));
    }
  }

 private:
  void FillBag() {
    engine::Random& dice = driver_->Dice();
    for (int count = 0; count < start_.extraItems; ++count) {
      const WeaponData& row = Tables().GetRandomWeapon(false);
      Medium().save->AddEquipToBag(row, dice.Range(1, kHighestItemLevel), /*isRandomLevel=*/false);
    }
  }

  void SetOut() {
    ReturnToMenu(*driver_);
    StartBattle(*driver_);
  }

  void Meddle() {
    engine::Random& dice = driver_->Dice();
    if (dice.OneIn(kActionsPerHitch)) driver_->GetGame().Frame(dice.Range(0.0f, kLongestHitch));
    if (dice.OneIn(kActionsPerPicture)) driver_->Draw();
    if (IsInBattle() && !driver_->GetGame().IsShowing() && dice.OneIn(kActionsPerHelp)) HastenBattle();
    if (dice.OneIn(kActionsPerRelaunch)) Relaunch();
    Check();
  }

  void HastenBattle() {
    engine::Random& dice = driver_->Dice();
    if (dice.OneIn(kHelpsPerFight)) return PlayBattle(*driver_, dice.Range(0.0f, kLongestFight));
    // With no player, or one that cannot move, nothing happens, and a later roll tries again.
    if (const auto player = Player::Existing(); player && player->canMove)
      player->HPDown(kMortalBlow, DamageType::Normal);
  }

  void Relaunch() {
    // Clock and seed come from the running game and its dice, so they are read before it quits.
    // The whole run thus still follows from the first seed.
    options_.clock = engine::DateTime{Time::Local().seconds + driver_->Dice().Range(0, kLongestAbsence)};
    options_.seed = driver_->Dice().Range(0, INT_MAX);
    // Otherwise the starting save would be merged over the progress again at the new launch.
    options_.savePatches.clear();
    driver_->GetGame().Quit();
    driver_.emplace(options_);
    ++tally_.seen["relaunch"];
  }

  void Check() {
    if (engine::faults::Count() > faultsBefore_) throw std::runtime_error("a fault was counted");
    if (Record().money < 0 || Record().gold < 0) {
      throw std::runtime_error(fmt::format("the player has {} money and {} gold", Record().money, Record().gold));
    }
    // The loop walks the old levels while levels_ already holds the new ones. An id that is gone
    // is looked up as 0, so its loss counts as a fall, while levels 3 and 2 merged into 5 pass. At
    // the first check the old map is empty and nothing is compared. A relaunch keeps levels_, so
    // what it loses is noticed too.
    for (const auto& [id, before] : std::exchange(levels_, LevelsById())) {
      if (levels_[id] < before) {
        throw std::runtime_error(fmt::format("the levels of item {} fell from {} to {}", id, before, levels_[id]));
      }
    }
    driver_->TakeJournal();
    NoteWhatShows();
  }

  void NoteWhatShows() {
    const std::string shown = driver_->GetGame().IsShowing() ? "advertisement" : TopPanel();
    // An empty name leaves shown_ alone, so a panel that goes and returns with nothing named in
    // between counts once. One that returns after an advertisement counts again.
    if (shown.empty() || std::exchange(shown_, shown) == shown) return;
    ++tally_.seen[shown];
    if (shown == "UIBattleEndPanel") ++tally_.seen[Medium().levelWin ? "victory" : "defeat"];
  }

  const StartingPoint& start_;
  SoakTally& tally_;
  std::string title_;
  Options options_;
  std::optional<Driver> driver_;
  // Taken when the run is set up, so that faults counted earlier in the same process are not held
  // against it.
  int faultsBefore_ = engine::faults::Count();
  std::map<int, std::int64_t> levels_;
  std::string shown_;
};

}  // namespace

int CountSoakStarts() { return kPoints * kVariants; }

void Soak(std::uint64_t seed, int actions, const std::filesystem::path& folder, SoakTally& tally) {
  SoakRun(seed, folder, tally).Play(actions);
}

}  // namespace driver
