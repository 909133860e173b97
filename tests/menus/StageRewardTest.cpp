/*
 * Covers both forms of the stage reward panel: the single gun offered for a section of stages, and
 * the list of rewards that UseTheList puts in its place. The gun tests compare the equipment slots
 * and the bag before and after btn_equip. The list tests climb the rows with Take and IsMarked,
 * and follow the panel to its end and into the next section. UseTheList and PatchAsset come before
 * Visit, so that the panel is built from the changed assets.
 */
#include "engine/ui/Pointer.h"
#include "menus/DailyTest.h"

namespace game {
namespace {

class StageRewardTest : public support::DailyTest {
 protected:
  StageRewardTest() : DailyTest("", "UIStageRewardPanel_New") {}

  /// Puts the list of rewards in the place of the gun that ships.
  void UseTheList() {
    // The overlay holds a template that only refers to the list's template, so the panel keeps its
    // name while its layout changes.
    overlay.Write("Templates/panels/UIStageRewardPanel_New.json", R"({"use": "Templates/panels/UIStageRewardPanel"})");
  }
  /// Rows are numbered from the bottom, and listed from the top.
  static std::string Row(int number) { return fmt::format("go_oneReward[{}]", 8 - number); }
  // Doubling is paid only after a whole video. The wait for the panel lets the reward finish
  // before Gained is read and the next row is tapped.
  Haul Take(const std::string& button) {
    Tap(button);
    if (button == "btn_double") WatchVideo();
    Do({"until UIStageRewardPanel_New 15", "wait 0.5"});
    return Gained();
  }
  // The marker is compared by its centre on the canvas, within one unit, because it is a node of
  // its own and not a part of the row.
  bool IsMarked(int number) {
    return Sees(In(Row(number))) &&
           glm::distance(RectOf(At("trans_next")).CanvasCenter(), RectOf(At(Row(number))).CanvasCenter()) < 1;
  }
};

TEST_F(StageRewardTest, EachSectionsGunReplacesTheOneInUseOnce) {
  // Each case holds the stage, the gun in battle, the kind offered and the equipment slot to be
  // replaced. Gun 0 sits in slot 0 and gun 1 in slot 3.
  const std::tuple<int, int, WeaponEnum, int> cases[] = {{7, 0, weapon::kLaserGun, 0},
                                                         {13, 1, weapon::kRocketLauncher, 3},
                                                         {19, 0, weapon::kHeavyMachineGun, 0},
                                                         {25, 1, weapon::kFlamethrower, 3},
                                                         {31, 0, weapon::kRifle, 0}};
  Visit();
  // Visit leaves the panel open for the starting stage. It is closed here so that each case opens
  // it anew with its own stage and gun.
  Manager_UI::Instance()->PopPanel(UIPanelType::UIStageRewardPanel_New);
  for (const auto& [stage, gunInBattle, kind, slot] : cases) {
    SCOPED_TRACE(stage);
    Record().stage = stage;
    Record().GunInBattle = gunInBattle;
    // The expected bag is built before the panel opens, while the slot still holds the old gun,
    // which must end up last in the bag.
    std::vector<BagItemPtr> bag = Record().BagItems;
    bag.push_back(Record().EquipItems[slot]);
    const WeaponData& gun = Tables().TryGetWeaponData(Tables().TryGetWeaponData(kind).front());

    Open();
    EXPECT_EQ(TextOf(In("text_name")), gun.Name);
    EXPECT_EQ(TextOf(In("text_effect")), std::to_string(gun.Damage));
    Tap("btn_equip");
    // The second tap must change nothing: a gun equipped twice would push the new gun into the bag
    // as well, and the comparison below would fail.
    Tap("btn_equip");
    EXPECT_EQ(*Record().EquipItems[slot], (BagItem{eItemType::Weapon, gun.ID, 1, 0}));
    EXPECT_EQ(Record().BagItems, bag);
    EXPECT_EQ(TopPanel(), "UIMainPanel");
  }
}

TEST_F(StageRewardTest, ATapWhileTheWindowGrowsStillFillsTheEmptySlot) {
  LaunchToMenu({.save = R"({"stage": 7})"});
  // With nothing in the slot there is no old gun to put away, so the bag must come out exactly as
  // it went in.
  Record().EquipItems[slot::kFirstWeapon] = nullptr;
  const std::vector<BagItemPtr> bag = Record().BagItems;
  Manager_UI::Instance()->PushPanel(UIPanelType::UIStageRewardPanel_New);
  Do("wait 0.05");
  // The click is sent straight to the button, so it lands although the window has had only 0.05
  // seconds to grow.
  Pointer::Current().SendClick(At("btn_equip"));
  EXPECT_FALSE(IsEmpty(Record().EquipItems[slot::kFirstWeapon]));
  EXPECT_EQ(Record().BagItems, bag);
}

TEST_F(StageRewardTest, WithoutAGunOfTheSectionsKindTheButtonOnlyCloses) {
  LaunchToMenu({.save = R"({"stage": 7})"});
  // The row looked up for laser guns now calls itself a rifle, so the section's kind has no gun to
  // show and the whole save must stay as it was.
  Medium().data->DataDic_Weapon.at(Tables().TryGetWeaponData(weapon::kLaserGun).front()).Type = weapon::kRifle;
  const support::Json before = Save();
  Open();
  EXPECT_FALSE(Sees(In("img_icon")));
  Tap("btn_equip");
  EXPECT_EQ(Save(), before);
  EXPECT_EQ(TopPanel(), "UIMainPanel");
}

TEST_F(StageRewardTest, TheListIsTakenRowByRowAndEndsInTheRequestForARating) {
  UseTheList();
  PatchAsset("Data.json", R"({"stageRewardDatas": [
      {"ID": 0, "Type": "Money", "Num": 200, "Coe": 100}, {"ID": 1, "Type": "Gold", "Num": 10, "Coe": 5},
      {"ID": 2, "Type": "Money", "Num": 300, "Coe": 150}, {"ID": 3, "Type": "Equipment", "Num": 1, "Coe": 1},
      {"ID": 4, "Type": "Money", "Num": 400, "Coe": 200}, {"ID": 5, "Type": "Gold", "Num": 20, "Coe": 10},
      {"ID": 6, "Type": "Money", "Num": 500, "Coe": 250}, {"ID": 7, "Type": "Equipment", "Num": 2, "Coe": 1}]})");
  Visit(R"({"stage": 13})");
  Tap("btn_double");
  SkipVideo();
  EXPECT_EQ(Gained(), Haul{});

  // Stage 13 adds Coe once to Num for money and gold: row 1 pays 200 + 100 = 300, and row 2 pays
  // 10 + 5 = 15, doubled to 30. Equipment leaves Coe out of its count: the last row gives 2 boxes,
  // doubled to 4.
  const std::pair<std::string, Haul> takes[] = {{"btn_one", {{"coins", 300}}},    {"btn_double", {{"gems", 30}}},
                                                {"btn_double", {{"coins", 900}}}, {"btn_one", {{"boxes", 1}}},
                                                {"btn_one", {{"coins", 600}}},    {"btn_one", {{"gems", 30}}},
                                                {"btn_one", {{"coins", 750}}},    {"btn_double", {{"boxes", 4}}}};
  int number = 0;
  for (const auto& [button, prize] : takes) {
    SCOPED_TRACE(++number);
    EXPECT_TRUE(IsMarked(number));
    EXPECT_EQ(Take(button), prize);
    EXPECT_TRUE(Sees(In(Row(number) + "/icon_get2")));
  }
  EXPECT_EQ(Record().BagItems.back()->Level, 2);
  EXPECT_EQ(TextOf(In("btn_double")), "Done");
  Tap("btn_double");
  EXPECT_EQ(State()["panels"], support::Json({"UIMainPanel", "UICommentPanel"}));

  Do({"wait 0.3", "tap btn_1Star"});
  // The next section starts the list again from the bottom row and adds Coe twice: 200 + 2 * 100 =
  // 400.
  Record().stage = 19;
  Open();
  EXPECT_TRUE(IsMarked(1));
  EXPECT_EQ(TextOf(In("btn_one")), "Claim");
  EXPECT_EQ(Take("btn_one"), (Haul{{"coins", 400}}));
}

TEST_F(StageRewardTest, ABoxInTheListGivesNothing) {
  UseTheList();
  PatchAsset("Data.json", R"({"stageRewardDatas": [{"ID": 0, "Type": "SBox", "Num": 1, "Coe": 0}]})");
  // A player who has already been asked for a rating gets no such request, so the end of the list
  // leads straight back to the main panel.
  Visit(R"({"isCommented": true})");
  EXPECT_EQ(Take("btn_one"), Haul{});
  Tap("btn_one");
  EXPECT_EQ(TopPanel(), "UIMainPanel");
}

}  // namespace
}  // namespace game
