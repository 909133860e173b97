/*
 * Returns to the menu as if from a battle and watches the rewards fly to the bag and the purses,
 * followed by whatever panel is due. ComeBack writes the battle's result into Manager_Medium and
 * loads the main scene, which reads it from there. The flight only shows what was won; the record
 * is left as it was. Pop-ups wait for the flight, and the hint after a defeat waits for the
 * pop-ups.
 */
#include "core/framework/Manager_UI.h"
#include "core/manager/Manager_Medium.h"
#include "driver/Driver.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Rect.h"
#include "menus/main/UI_MainPanel.h"
#include "support/GameTest.h"

namespace game {
namespace {

using support::Json;

// The defaults describe a win on stage 4 that unlocked stage 5. A replay of an earlier stage has
// played at -1.
struct Outcome {
  /// The highest unlocked stage afterwards, and the one played if that was the highest.
  int top = 5;
  int played = 4;
  bool won = true;
  int items = 0;
  int money = 0;
  int gold = 0;
};

class RewardFlightTest : public support::GameTest {
 protected:
  /// Enters the menu as the end of a battle does, and runs up to the flight's first frame.
  void ComeBack(const Outcome& outcome) {
    Manager_Medium& medium = Medium();
    Record().stage = outcome.top;
    medium.lastSelectLevel = outcome.played;
    medium.levelWin = outcome.won;
    medium.stageRewardMoney = outcome.money;
    medium.stageRewardGold = outcome.gold;
    for (int id = 1; id <= outcome.items; ++id) {
      medium.stageAllBoxDataList.push_back(MakeItem({eItemType::Weapon, id, 1, 0}));
    }
    // The result has to be complete before the scene loads, because the menu acts on it as it
    // opens.
    medium.lastSceneIsBattle = true;
    medium.LoadMainScene();
    GetDriver().Frame();
    GetDriver().Frame();
    Log();
  }

  static int Cells() { return Scenes::Current().Find("LayoutGroup")->ChildCount(); }
  static bool IsAtRest() { return Scenes::Current().FindFirst<UI_MainPanel>()->IsAtRest(); }
};

TEST_F(RewardFlightTest, ShowsEachItemFliesItToTheBagAndGrantsNothing) {
  // The stage equals the default top, so ComeBack leaves the save unchanged. Gold is already at
  // the largest int, where another 10 could not be added.
  LaunchToMenu({.save = R"({"stage": 5, "money": 700, "gold": 2147483647})"});
  const Json before = Save();
  ComeBack({.items = 3, .money = 250, .gold = 10});
  Do("wait 1");
  EXPECT_EQ(TopPanel(), "UIFlyRewardPanel");
  EXPECT_EQ(Cells(), 3);
  EXPECT_TRUE(Sees("trans_money") && Sees("trans_gold"));
  EXPECT_FALSE(IsAtRest());

  Do("wait 0.8");
  EXPECT_TRUE(Sees("MoneyTemplate") && Sees("GoldTemplate"));
  EXPECT_FALSE(Try("tap _tog_Store")) << "a panel over the flight would keep it from closing";
  EXPECT_FALSE(Try("tap Btn_start"));

  Do({"until UIMainPanel 1.1", "wait 0.1"});
  const std::vector<std::string> sounds = LogNames("sound");
  EXPECT_EQ(std::ranges::count(sounds, "获得关卡装备"), 3);
  EXPECT_EQ(std::ranges::count(sounds, "飞到背包"), 3);
  // One cell stays in the grid when the flight is over.
  EXPECT_EQ(Cells(), 1);
  EXPECT_EQ(Save(), before);
  EXPECT_EQ(TextOf("UIFixUpPanel/Money"), "700");
  EXPECT_TRUE(Medium().stageAllBoxDataList.empty());
  EXPECT_EQ(Medium().GetLevelEndMoney() + Medium().GetLevelEndGold(), 0);
  EXPECT_TRUE(IsAtRest());
}

TEST_F(RewardFlightTest, OpensWhatIsDueAfterAWin) {
  // Winning stage 6 or 24 completes a section and opens its reward, but 36 does so without one,
  // and a replay opens nothing. The gold and the item in some cases make sure that a flight
  // beforehand does not swallow the panel.
  const std::pair<Outcome, Json> cases[] = {
      {{.top = 5, .played = 4, .money = 9}, {"UIMainPanel"}},
      {{.top = 7, .played = 6}, {"UIMainPanel", "UIStageRewardPanel_New"}},
      {{.top = 7, .played = -1}, {"UIMainPanel"}},
      {{.top = 25, .played = 24, .items = 1}, {"UIMainPanel", "UIStageRewardPanel_New"}},
      {{.top = 37, .played = 36}, {"UIMainPanel"}},
      {{.top = 11, .played = 10, .gold = 5}, {"UIMainPanel", "UICommentPanel"}},
      {{.top = 3, .played = 2}, {"UIMainPanel", "UISuperGiftPanel"}},
  };
  LaunchToMenu();
  for (const auto& [outcome, panels] : cases) {
    ComeBack(outcome);
    Do("wait 4");
    EXPECT_EQ(State()["panels"], panels) << "at stage " << outcome.top << " after " << outcome.played;
  }
}

TEST_F(RewardFlightTest, TheSuperGiftWaitsForTheFlightAlsoWhenItWasOfferedBefore) {
  LaunchToMenu({.save = R"({"stage": 3})"});
  // The launch at stage 3 has already offered the gift once. Two items keep the flight going past
  // the first check, and it is over by the second.
  ComeBack({.top = 3, .played = -1, .items = 2});
  Do("wait 2");
  EXPECT_EQ(State()["panels"], Json::array({"UIMainPanel", "UIFlyRewardPanel"}));
  Do("wait 1");
  EXPECT_EQ(State()["panels"], Json::array({"UIMainPanel", "UISuperGiftPanel"}));
}

TEST_F(RewardFlightTest, TheFirstThreeDefeatsLeadToTheEquipmentOrTheTalents) {
  LaunchToMenu();
  for (int defeats = 1; defeats <= 4; ++defeats) {
    ComeBack({.played = 5, .won = false, .money = 40});
    Do("wait 1");
    const std::string top = TopPanel();
    EXPECT_EQ(top == "UIEquipPanel" || top == "UITalentPanel", defeats <= 3) << top;
    // The counter stops at 3, so the fourth defeat leaves the player on the main panel.
    EXPECT_EQ(Record().DieTimes, std::min(defeats, 3));
    Do({"tap _tog_Stage", "until UIMainPanel 1"});
  }
}

TEST_F(RewardFlightTest, TheHintAfterADefeatWaitsForThePopUps) {
  const std::pair<int, UIPanelType> cases[] = {{11, UIPanelType::UICommentPanel}, {3, UIPanelType::UISuperGiftPanel}};
  LaunchToMenu();
  for (const auto& [stage, popUp] : cases) {
    ComeBack({.top = stage, .played = stage, .won = false});
    Do("wait 2");
    EXPECT_EQ(State()["panels"], Json::array({"UIMainPanel", NameOf(popUp)}));
    Manager_UI::Instance()->PopPanel(popUp);
    // With the pop-up closed the hint is still to come, so the panel must not report rest yet.
    EXPECT_FALSE(IsAtRest());
    Do("wait 0.1");
    EXPECT_THAT(TopPanel(), testing::AnyOf("UIEquipPanel", "UITalentPanel"));
  }
}

TEST_F(RewardFlightTest, AGreatHaulFitsBetweenTheTopBarAndThePurses) {
  LaunchToMenu();
  ComeBack({.items = 30, .money = 40});
  Do("wait 6.5");
  ASSERT_EQ(Cells(), 30);
  const auto bounds = [](const Ref<Node>& node) { return RectOf(node).CanvasBounds(); };
  const Ref<Node> grid = Scenes::Current().Find("LayoutGroup");
  // The first cell is in the top row and the last in the bottom one, so these two bound the height
  // of the whole grid.
  EXPECT_LE(bounds(grid->Child(0)).max.y, bounds(Scenes::Current().Find("UIFixUpPanel")->Child(0)).min.y);
  EXPECT_GE(bounds(grid->Child(29)).min.y, bounds(Scenes::Current().Find("trans_money")).max.y);
}

TEST_F(RewardFlightTest, AShortRowIsEnlargedAsFarAsTheGridIsWide) {
  constexpr float kCellWidth = 144;
  const struct {
    int items;
    // Enlargement stops at 1.5, which gives a single cell 216. Three cells with gaps of 12 take
    // 456, so they grow by 660 / 456 to about 208. Four take 612 and keep their size, though a
    // little room is left.
    float cellWidth;
  } cases[] = {{1, 1.5f * kCellWidth}, {3, 660.0f / (3 * kCellWidth + 2 * 12) * kCellWidth}, {4, kCellWidth}};
  for (const auto& [items, cellWidth] : cases) {
    SCOPED_TRACE(items);
    LaunchToMenu();
    ComeBack({.items = items});
    Do("wait 0.8");
    const Ref<Node> grid = Scenes::Current().Find("LayoutGroup");
    ASSERT_EQ(Cells(), items);
    const Bounds2 first = RectOf(grid->Child(0)).CanvasBounds();
    const Bounds2 last = RectOf(grid->Child(items - 1)).CanvasBounds();
    EXPECT_NEAR(first.max.x - first.min.x, cellWidth, 0.5f);
    EXPECT_LE(last.max.x - first.min.x, RectOf(grid).CanvasBounds().max.x - RectOf(grid).CanvasBounds().min.x + 0.5f);
  }
}

TEST_F(RewardFlightTest, AfterStageThreeTheEquipmentTabIsMarkedUntilATabIsChanged) {
  LaunchToMenu();
  ComeBack({.top = 4, .played = 3, .money = 40});
  Do("wait 2");
  ASSERT_TRUE(Sees("img_cornor"));
  // The mark is a separate node that has to stand exactly where the weapon tab is.
  EXPECT_EQ(Scenes::Current().Find("img_cornor")->Position(), Scenes::Current().Find("_tog_Weapon")->Position());
  Do({"tap _tog_Setting", "wait 0.3", "tap _tog_Stage", "wait 0.3"});
  EXPECT_FALSE(Sees("img_cornor"));
}

}  // namespace
}  // namespace game
