/*
 * Plays the equipment screen as a player would, by dragging and tapping, and compares the saved
 * record with what the screen shows. Most tests launch with a chosen bag through OpenWith, act,
 * and then read the bag and the worn slots as lists of ids. Levels and AllGold add up what must
 * survive any handling, and the last test leans on these sums through thousands of random touches.
 * The upgrade formulas are also tested alone, without a launch.
 */
#include <map>

#include "core/manager/Manager_Medium.h"
#include "driver/Driver.h"
#include "driver/Sight.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/base/Format.h"
#include "engine/scene/Scenes.h"
#include "menus/equip/ItemStats.h"
#include "support/GameTest.h"

namespace game {
namespace {

using support::Json;
using testing::Contains;
using testing::ElementsAre;

// The names without a number count on from the one before: the sniper is 3 and the rifle 4.
enum ItemId { kShotgun = 2, kSniper, kRifle, kRocket = 8, kHelmet = 11, kVest = 13, kGunDrone = 16 };

Json Item(int id, int level = 1, int gold = 0) {
  // The kind follows from the id: 1 to 10 are weapons, 11 and 12 helmets, 13 and 14 vests, and the
  // rest drones. A new id outside these ranges needs a change here.
  const int kind = id <= 10 ? 1 : id <= 12 ? 2 : id <= 14 ? 3 : 4;
  return {{"Tp", kind}, {"Id", id}, {"Level", level}, {"CostGold", gold}};
}

/// The ids, with 0 for an empty place.
std::vector<int> Ids(const std::vector<BagItemPtr>& items) {
  std::vector<int> ids;
  for (const BagItemPtr& item : items) ids.push_back(IsEmpty(item) ? 0 : item->Id);
  return ids;
}

/// The soldier starts with a rifle in slot 0 and a shotgun in slot 3.
class EquipmentTest : public support::GameTest {
 protected:
  // Saves only the bag and the purse, so the soldier wears the starting weapons. Each call
  // launches again, which lets a test go through many cases without one affecting the next.
  void OpenWith(const std::vector<Json>& bag, int gold = 0) {
    LaunchToMenu({.save = Json{{"BagItems", bag}, {"gold", gold}}.dump()});
    Do({"tap _tog_Weapon", "wait 0.3"});
    Log();
  }

  static const WeaponData& Row(int id) { return Tables().TryGetWeaponData(id); }
  static std::vector<int> Bag() { return Ids(Record().BagItems); }
  static std::vector<int> Worn() { return Ids(Record().EquipItems); }
  static Ref<Node> Object(const std::string& name) { return Scenes::Current().Find(name); }

  /// For each id, the levels of all its items.
  static std::map<int, int> Levels() {
    std::map<int, int> levels;
    for (const auto* list : {&Record().BagItems, &Record().EquipItems}) {
      for (const BagItemPtr& item : *list) {
        // Levels are added because a merge adds them too: levels 2 and 3 become one item of level
        // 5, and the sum stays 5. Counting items instead would report every merge as a loss.
        if (!IsEmpty(item)) levels[item->Id] += item->Level;
      }
    }
    return levels;
  }

  /// In the purse and in the items.
  static int AllGold() {
    int gold = Record().gold;
    for (const auto* list : {&Record().BagItems, &Record().EquipItems}) {
      // An upgrade moves gold from the purse into the item's CostGold, so the total stays the
      // same. A place may hold a null pointer and then adds nothing.
      for (const BagItemPtr& item : *list) gold += item ? item->CostGold : 0;
    }
    return gold;
  }
};

TEST(ItemStats, UpgradesGetDearerInStepsAndCountAsLevels) {
  WeaponData row;
  row.IntensifyPrice = 100;
  row.FightingCapacity = 200;
  struct Case {
    int level, gold, cost, capacity;
  };
  // Each 100 gold spent counts as a level, and each level past the first adds 200 * 0.25 = 50.
  // Level 3 with 399 gold has 2 + 3 extra levels, so 200 + 5 * 50 = 450. An upgrade buys three
  // levels for 300, until 20,000 gold, or 200 levels, doubles the price.
  for (const Case& c : {Case{1, 0, 300, 200},
                        {3, 399, 300, 450},
                        {1, 19'900, 300, 10'150},
                        {1, 20'000, 600, 10'200},
                        {1, 30'000, 900, 15'200}}) {
    const BagItem item{eItemType::Weapon, 1, c.level, c.gold};
    EXPECT_EQ(item_stats::UpgradeCost(row, item), c.cost) << c.gold;
    EXPECT_EQ(item_stats::FightingCapacity(row, item, 0.25f), c.capacity) << c.gold;
  }
}

TEST_F(EquipmentTest, TheBagKeepsFreeCellsBehindItsItems) {
  // Between 20 and 23 items the number of cells stays at 28; the 24th brings another four. An
  // empty bag still shows 24.
  for (const auto& [items, cells] : {std::pair{0, 24}, {20, 28}, {23, 28}, {24, 32}}) {
    OpenWith(std::vector<Json>(items, Item(kVest)));
    EXPECT_EQ(Object("BagRoot")->ChildCount(), cells) << items;
  }
}

TEST_F(EquipmentTest, ADropMovesSwapsOrIsRefused) {
  struct Case {
    const char* drag;
    std::vector<int> worn, bag;
    std::vector<std::string> sounds;
  };
  const std::vector<int> worn{kRifle, 0, 0, kShotgun, 0, 0};
  const std::vector<int> bag{kSniper, kVest, kHelmet};
  // An item moved out of the bag leaves a 0, so the others keep their places. One dropped on a
  // free cell goes right behind the last item, not to the cell it was dropped on: #6 becomes place
  // 3. The last five drags are refused, for a kind that does not fit the slot, for two different
  // items in the bag, or for having nothing to drag.
  const std::vector<Case> cases{
      {"BagRoot/#1 Slot4", {kRifle, 0, 0, kShotgun, kVest, 0}, {kSniper, 0, kHelmet}, {"equip"}},
      {"BagRoot/#0 Slot0", {kSniper, 0, 0, kShotgun, 0, 0}, {kRifle, kVest, kHelmet}, {"equip"}},
      {"Slot0 Slot3", {kShotgun, 0, 0, kRifle, 0, 0}, bag, {"equip"}},
      {"Slot3 BagRoot/#0", {kRifle, 0, 0, kSniper, 0, 0}, {kShotgun, kVest, kHelmet}, {}},
      {"Slot3 BagRoot/#6", {kRifle, 0, 0, 0, 0, 0}, {kSniper, kVest, kHelmet, kShotgun}, {"equip"}},
      {"BagRoot/#0 BagRoot/#6", worn, {0, kVest, kHelmet, kSniper}, {"reload"}},
      {"BagRoot/#0 Slot1", worn, bag, {}},
      {"Slot0 BagRoot/#2", worn, bag, {}},
      {"BagRoot/#0 BagRoot/#1", worn, bag, {}},
      {"Slot1 BagRoot/#2", worn, bag, {}},
      {"BagRoot/#5 Slot1", worn, bag, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.drag);
    OpenWith({Item(kSniper), Item(kVest), Item(kHelmet)});
    Do(std::string("drag ") + c.drag);
    EXPECT_EQ(Worn(), c.worn);
    EXPECT_EQ(Bag(), c.bag);
    EXPECT_EQ(LogNames("sound"), c.sounds);
    // A drag, even a refused one, must not open the details as a tap does.
    EXPECT_FALSE(Sees("GunDetailGo"));
  }
}

TEST_F(EquipmentTest, TheTotalsAndTheSoldierFollowWhatIsWorn) {
  OpenWith({Item(kRocket), Item(kVest, 3), Item(kHelmet, 2), Item(kGunDrone)});
  const auto totals = [&] {
    return std::vector{TextOf("text_equipedAtk"), TextOf("text_equipedHp"), TextOf("text_equipedDefence"),
                       TextOf("text_equipedUAV")};
  };
  const Ref<ClipPlayer> soldier = Object("CharacterAnim")->Get<ClipPlayer>();
  EXPECT_THAT(totals(), ElementsAre("100", "100", "0%", "0"));

  // The order matters: the vest has to leave cell #1 before the rifle can be dropped there. That
  // leaves the shotgun in slot 3 as the only weapon.
  Do({"drag BagRoot/#1 Slot4", "drag BagRoot/#2 Slot1", "drag BagRoot/#3 Slot5", "drag Slot0 BagRoot/#1", "wait 0.1"});
  // The number rolls towards its new value, so shortly after the drop it is still between the two.
  EXPECT_THAT(std::stoi(TextOf("text_equipedAtk")),
              testing::AllOf(testing::Gt(100), testing::Lt(Row(kShotgun).Damage)));
  Do("wait 0.5");
  // The vest's two levels above the first add a tenth to its Hp, on top of the soldier's own 100.
  EXPECT_THAT(totals(), ElementsAre(std::to_string(Row(kShotgun).Damage), std::to_string(100 + Row(kVest).Hp * 11 / 10),
                                    "8.1%", std::to_string(Row(kGunDrone).Damage)));
  EXPECT_TRUE(soldier->IsPlaying("USP_JM"));

  Do({"drag BagRoot/#0 Slot0", "wait 0.6"});
  // With both weapon slots filled, the attack and the pose are those of slot 0.
  EXPECT_EQ(TextOf("text_equipedAtk"), std::to_string(Row(kRocket).Damage));
  EXPECT_TRUE(soldier->IsPlaying("RPG_JM"));
}

TEST_F(EquipmentTest, ADragLightsTheSlotsAndTwinsThatWouldTakeIt) {
  OpenWith({Item(kSniper), Item(kVest), Item(kSniper)});
  const auto litWhileDragging = [&](const char* cell) {
    const Vec2 from = driver::Sight(GetDriver()).CentreOf(cell);
    GetDriver().Down(from);
    // Moves far enough to start a drag, and holds it there while the lights are read.
    GetDriver().Move(from + Vec2(0, -60));
    std::vector<std::string> lit;
    for (const char* path :
         {"Slot0/Combine", "Slot3/Combine", "Slot4/Combine", "BagRoot/#1/Combine", "BagRoot/#2/Combine"}) {
      if (Sees(path)) lit.emplace_back(path);
    }
    // The arrow is looked up in the scene, since it exists only while a twin could be merged.
    if (Object("CombineArrow")) lit.emplace_back("arrow");
    EXPECT_TRUE(Sees("DragImage"));
    GetDriver().Up();
    return lit;
  };
  // A sniper fits both weapon slots and has a twin in cell #2. The vest below fits one slot and
  // has no twin, so there is no arrow either.
  EXPECT_THAT(litWhileDragging("BagRoot/#0"),
              ElementsAre("Slot0/Combine", "Slot3/Combine", "BagRoot/#2/Combine", "arrow"));
  EXPECT_THAT(litWhileDragging("BagRoot/#1"), ElementsAre("Slot4/Combine"));
  EXPECT_FALSE(Sees("Slot4/Combine") || Sees("DragImage") || Sees("SeletcImage"));
}

TEST_F(EquipmentTest, TwinsMergeAfterHalfASecondAndAreLockedMeanwhile) {
  // Each action falls within the half second before the merge and touches one of the twins, or
  // just waits. None may change the outcome.
  for (const char* meanwhile : {"wait 0.3", "drag BagRoot/#0 Slot0", "drag BagRoot/#1 Slot0",
                                "drag BagRoot/#2 BagRoot/#0", "drag Slot0 BagRoot/#1", "tap BagRoot/#0"}) {
    SCOPED_TRACE(meanwhile);
    OpenWith({Item(kSniper, 2, 300), Item(kSniper, 3), Item(kSniper)});
    Do({"drag BagRoot/#0 BagRoot/#1", meanwhile});
    // Until the time is up the record still holds all three items.
    EXPECT_THAT(Bag(), ElementsAre(kSniper, kSniper, kSniper));
    Do("wait 1");
    ASSERT_THAT(Bag(), ElementsAre(0, kSniper, kSniper));
    // The merged item stays in the target's cell with the levels added, 2 + 3 = 5, and keeps the
    // 300 gold spent on the dragged one.
    EXPECT_EQ(*Record().BagItems[1], (BagItem{eItemType::Weapon, kSniper, 5, 300}));
    EXPECT_EQ(TextOf("BagRoot/#1/Lv"), "Lv.5");
    EXPECT_FALSE(Sees("GunDetailGo"));
  }
}

TEST_F(EquipmentTest, LeavingDuringAMergeLosesNothing) {
  const std::vector<Json> bag{Item(kVest, 2), Item(kVest, 3), Item(kSniper)};
  OpenWith(bag);
  const std::map<int, int> before = Levels();
  Do({"drag BagRoot/#0 BagRoot/#1", "tap _tog_Stage", "wait 1"});
  // Leaving the tab completes the merge at once and closes the gap: the last item, the sniper,
  // moves into the empty first cell.
  EXPECT_THAT(Bag(), ElementsAre(kSniper, kVest));
  EXPECT_EQ(Levels(), before);

  OpenWith(bag);
  Do({"drag BagRoot/#2 BagRoot/#5", "drag BagRoot/#0 BagRoot/#1", "pause"});
  Kill();
  Relaunch();
  Do({"until UIMainPanel 5", "wait 1", "tap _tog_Weapon", "wait 0.3", "drag Slot1 BagRoot/#5"});
  // Killed before the merge was done, the game comes back with both vests unmerged, and with the
  // gap that the moved sniper had left closed.
  EXPECT_THAT(Bag(), ElementsAre(kVest, kVest, kSniper));
  EXPECT_EQ(Levels(), before);
}

TEST_F(EquipmentTest, AnUpgradeCostsGoldAndStrengthensTheItem) {
  OpenWith({}, 70);
  // The row is changed after the launch, so that the expected numbers don't depend on the shipped
  // table.
  WeaponData& rifle = Medium().data->DataDic_Weapon.at(kRifle);
  rifle.IntensifyPrice = 10;
  rifle.IntensifyProp = 0.02f;
  Do({"tap Slot0", "wait 0.3"});
  EXPECT_EQ(TextOf("text_GunName"), "Ranger Rifle");
  // One upgrade buys three levels at 10 each. At 0.02 a level they raise the attack from 100 to
  // 106.
  EXPECT_EQ(TextOf("text_Cost"), "30");

  Do({"tap btn_LevelUp", "wait 0.6"});
  EXPECT_THAT(LogNames("sound"), Contains("升级装备"));
  EXPECT_EQ(TextOf("text_Prop_Level"), "+ 6");
  EXPECT_EQ(TextOf("Slot0/PropValue"), "115");
  EXPECT_EQ(TextOf("text_equipedAtk"), "106");

  // Not while the detail shrinks away, and not on credit.
  Do({"tap btn_CloseDetail", "tap btn_LevelUp", "wait 0.3"});
  EXPECT_EQ(Record().gold, 40);
  // The first tap takes 30 of the 40 gold. The second finds only 10 and is refused, so the item
  // has cost 60 in all and its Level is still 1.
  Do({"tap Slot0", "wait 0.3", "tap btn_LevelUp", "tap btn_LevelUp"});
  EXPECT_EQ(Record().gold, 10);
  EXPECT_EQ(*Record().EquipItems[0], (BagItem{eItemType::Weapon, kRifle, 1, 60}));
}

TEST_F(EquipmentTest, TheSlotsBlinkOnceAfterAnEarlyDefeat) {
  LaunchToMenu();
  Medium().isFirst3Die = true;
  Do({"tap _tog_Weapon", "wait 0.3"});
  // Looked at every 0.6 seconds, the slot is lit three times and then stays dark.
  for (const bool lit : {true, false, true, false, true, false, false}) {
    EXPECT_EQ(Sees("Slot5/Combine"), lit);
    Do("wait 0.6");
  }
  // Coming back to the tab must not start the blinking again.
  Do({"tap _tog_Stage", "wait 0.3", "tap _tog_Weapon"});
  EXPECT_FALSE(Sees("Slot5/Combine"));
}

TEST_F(EquipmentTest, AFullBagScrollsByItsRailAndAnEmptyOneByItsCells) {
  OpenWith(std::vector<Json>(500, Item(kVest)));
  Do({"drag Rail Totals", "wait 2"});
  EXPECT_FALSE(Sees("BagRoot/#0"));
  OpenWith({});
  // An empty cell has no item to pick up, so a drag that starts on it scrolls the bag.
  Do({"drag BagRoot/#5 Totals", "wait 2"});
  EXPECT_FALSE(Sees("BagRoot/#0"));
}

TEST_F(EquipmentTest, NoTouchingLosesOrDuplicatesAnItem) {
  constexpr int kRounds = 20;
  constexpr int kTouchesInARound = 200;
  // A fixed seed repeats the same touches in each run, so a failure can be found again by its
  // round and touch.
  Random dice(7);
  int merges = 0;
  int upgrades = 0;
  for (int round = 0; round < kRounds; ++round) {
    std::vector<Json> bag;
    for (int i = 0; i < 60; ++i) {
      const int id = dice.Range(1, 17);
      bag.push_back(Item(id, dice.Range(1, 8)));
    }
    OpenWith(bag, 2000);
    // Upgrades do not disturb these sums, as they are kept in CostGold and not in Level.
    const std::map<int, int> before = Levels();

    // A slot, or one of the places where the bag shows a cell.
    const auto somewhere = [&] {
      if (dice.OneIn(3)) return driver::Sight(GetDriver()).CentreOf(Format("Slot{0}", dice.Range(0, slot::kCount)));
      const float x = dice.Range(30.0f, 620.0f);
      return Vec2(x, dice.Range(720.0f, 1100.0f));
    };
    for (int touch = 0; touch < kTouchesInARound; ++touch) {
      const int action = dice.Range(0, 20);
      const Vec2 from = somewhere();
      if (Sees("GunDetailGo")) {
        // Either button may be out of reach at this moment, so the tap is tried and allowed to
        // fail.
        Try(dice.OneIn(2) ? "tap btn_LevelUp" : "tap btn_CloseDetail");
      } else if (action == 0) {
        if (Try(dice.OneIn(2) ? "tap _tog_Stage" : "tap _tog_Skill")) Do({"wait 0.2", "tap _tog_Weapon"});
      } else if (action == 1) {
        Do({"pause", "resume"});
      } else if (action == 2) {
        GetDriver().Tap(from);
        Do("wait 0.2");
      } else {
        GetDriver().Down(from);
        GetDriver().Move(somewhere());
        // Shorter than the half second a merge takes, so that later touches also land in the
        // middle of merges.
        GetDriver().Wait(dice.Range(0.0f, 0.2f));
        GetDriver().Up();
      }
      // Checked after each touch, so that a failure names the one that caused it. Merges and
      // upgrades only move levels and gold about, and neither sum may change.
      ASSERT_EQ(Levels(), before) << "round " << round << ", touch " << touch;
      ASSERT_EQ(AllGold(), 2000);
      for (int place = 0; place < slot::kCount; ++place) {
        const BagItemPtr& item = Record().EquipItems.at(place);
        // A slot is empty or holds the kind of item it is meant for, whatever was dropped on it.
        ASSERT_TRUE(!item || item->Tp == slot::kKinds[place]);
      }
    }
    const std::vector<std::string> sounds = LogNames("sound");
    merges += static_cast<int>(std::ranges::count(sounds, "合成装备"));
    upgrades += static_cast<int>(std::ranges::count(sounds, "升级装备"));
    Relaunch();
    Do("until UIMainPanel 5");
    // The same sums must come back from the save, even if the last touch left a merge under way.
    ASSERT_EQ(Levels(), before);
  }
  // Or the touches have missed what they are here to try.
  EXPECT_GT(merges, 100);
  // The counts come from the sounds played over all rounds.
  EXPECT_GT(upgrades, 20);
}

}  // namespace
}  // namespace game
