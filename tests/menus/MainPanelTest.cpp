/*
 * Drives the main menu: the row of stages with the road scene behind it, and the tabs, red points
 * and gift buttons around them. CarouselTest moves the row by finger or arrow and, once it has
 * come to rest, checks with ExpectSettled that the selected cell, the section number and the
 * loaded road agree. MainPanelTest changes the player's record directly and calls Revisit, since
 * the panel reads many of its marks again when it is shown.
 */
#include "core/manager/Manager_Medium.h"
#include "driver/Driver.h"
#include "engine/base/Format.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Rect.h"
#include "menus/main/ScrollMove.h"
#include "menus/main/StageInfo.h"
#include "support/GameTest.h"

namespace game {
namespace {

using support::Json;
using testing::ElementsAre;

class CarouselTest : public support::GameTest {
 protected:
  /// The height of the row, from the top of the screen.
  static constexpr float kRowY = 900;

  void LaunchAtStage(int stage) { LaunchToMenu({.save = Format(R"({{"stage": {0}}})", stage)}); }

  /// Drags the row sideways over that many frames, and leaves the finger down.
  void Pull(float distance, int frames) {
    // A drag to the left starts at the right and the other way round, so one of 600 runs between x
    // = 60 and x = 660.
    const float from = distance < 0 ? 660 : 60;
    GetDriver().Down({from, kRowY});
    for (int frame = 1; frame <= frames; ++frame) {
      GetDriver().Move({from + distance * static_cast<float>(frame) / static_cast<float>(frames), kRowY});
    }
  }
  // The finger is lifted while it still moves, so the row keeps its speed. Fewer frames over the
  // same distance make a harder fling.
  void Fling(float distance, int frames = 6) {
    Pull(distance, frames);
    Do("up");
  }
  /// Drags without any speed left at the release, and lets the row settle.
  void Slide(float distance) {
    Pull(distance, 20);
    // The finger rests for a second before it lifts, which takes the speed out of the row; the two
    // seconds after that are for the snap to a cell.
    Do({"wait 1", "up", "wait 2"});
  }

  static StageInfo& Selected() { return Scenes::Current().FindFirst<ScrollMove>()->Selected(); }

  /// The selected cell stands framed in the middle, over the one road of its section.
  void ExpectSettled() {
    // Sections have six stages: 12 gives 2 and 13 gives 3. The six roads repeat, so stage 40, in
    // section 7, stands over BattleScene0 again.
    const int section = (Selected().Stage - 1) / 6 + 1;
    EXPECT_NEAR(Selected().node->Position().x, 0, 0.01f);
    for (const Ref<StageInfo>& cell : Scenes::Current().FindAll<StageInfo>()) {
      EXPECT_EQ(cell->IsSelected->node->IsActive(), cell.Get() == &Selected()) << "stage " << cell->Stage;
    }
    EXPECT_EQ(TextOf("text_currentStage"), std::to_string(section));
    // The whole list is compared, so a road left loaded by an interrupted change fails here as
    // well as a wrong one.
    EXPECT_EQ(State()["scenes"], Json::array({"StartScene", Format("BattleScene{0}", (section - 1) % 6)}));
    EXPECT_FALSE(Sees("BlackBg"));
  }
};

TEST_F(CarouselTest, OpensOnTheTopStageWithItsPlaceInTheSection) {
  // The label is the place within the section: 9 is the third of the second section, and 51 the
  // third of the ninth. The last stage of a section, such as 12, is a boss and has no number.
  // There are 50 level configurations, so stage 51 takes the first again.
  for (const auto& [stage, label] : {std::pair{1, "1"}, {2, "2"}, {9, "3"}, {12, ""}, {51, "3"}}) {
    SCOPED_TRACE(stage);
    Kill();
    // The data of the round before is removed so that nothing stored there reaches the next
    // launch.
    std::filesystem::remove(dataFolder.Path() / "data");
    LaunchAtStage(stage);
    EXPECT_EQ(Selected().Stage, stage);
    EXPECT_EQ(Selected().StageText->GetText(), label);
    EXPECT_EQ(Selected().IsBoss->IsActive(), stage == 12);
    EXPECT_EQ(Selected().LvConfig, &Tables().LevelConfigDatas[(stage - 1) % 50]);
    ExpectSettled();
  }
}

// The cells of indices 1 and 3 stand a little nearer to that of index 2 when they are first laid out, wherever that is.
TEST_F(CarouselTest, TheFirstCellsMakeRoomForTheCellOfStageOne) {
  constexpr float kShift = 16;
  for (const auto& [stage, narrowing] : {std::pair{4, 2 * kShift}, {5, kShift}}) {
    SCOPED_TRACE(stage);
    Kill();
    std::filesystem::remove(dataFolder.Path() / "data");
    LaunchAtStage(stage);
    std::vector<Ref<StageInfo>> cells = Scenes::Current().FindAll<StageInfo>();
    // Sorting makes place 0 the lowest stage, whatever order the scene returns the cells in.
    std::ranges::sort(cells, {}, &StageInfo::Stage);
    const auto x = [&](int place) { return RectOf(cells.at(place)).AnchoredPosition().x; };
    // The cells at places 5 and 6 are clear of the narrowing, so their distance is the normal
    // step. The first two stand 32 closer than that at stage 4 and 16 closer at stage 5.
    const float step = x(6) - x(5);
    EXPECT_NEAR(x(1) - x(0), step - narrowing, 0.01f);
  }
}

TEST_F(CarouselTest, AFlingRunsOnThenSnapsAndChangesTheRoad) {
  LaunchAtStage(27);
  Log();
  Fling(450);
  const int atRelease = Selected().Stage;
  Do("wait 0.9");
  const int reached = Selected().Stage;
  // A drag to the right brings lower stages to the middle. Without the run after the release, the
  // row would stay at or near the stage it had when the finger lifted.
  EXPECT_LT(reached, atRelease - 2);
  EXPECT_FALSE(Try("tap Btn_start")) << "the cover is coming down";

  Do("wait 2");
  EXPECT_EQ(Selected().Stage, reached);
  // One sound belongs to each stage that is crossed: stopping on 20 would make seven.
  EXPECT_EQ(std::ranges::count(LogNames("sound"), "SlideStage"), 27 - reached);
  EXPECT_TRUE(Selected().IsPassed->IsActive());
  ExpectSettled();
}

TEST_F(CarouselTest, TheHardestFlingsEndOnTheFirstStageAndOnTheFirstLockedOne) {
  LaunchAtStage(8);
  // At 200 a frame the row would run far past its ends. It has to stop on stage 1 on one side and
  // on 9, the one after the top stage, on the other.
  Fling(600, 3);
  Do("wait 3");
  EXPECT_EQ(Selected().Stage, 1);
  ExpectSettled();

  Fling(-600, 3);
  Do("wait 3");
  EXPECT_EQ(Selected().Stage, 9);
  ExpectSettled();
}

TEST_F(CarouselTest, ALockedStageStartsTheTopOne) {
  LaunchAtStage(8);
  Slide(-300);
  EXPECT_EQ(Selected().StageText->GetText(), "??");
  Do({"tap Btn_start", "until UIBattlePanel 2"});
  EXPECT_EQ(Medium().currentSelectLevel, 8);
  // lastSelectLevel holds the stage when the highest one is played and -1 when an earlier one is
  // replayed, as the next test shows. What opens after the battle depends on it.
  EXPECT_EQ(Medium().lastSelectLevel, 8);
}

TEST_F(CarouselTest, APassedStageCanBePlayedAgain) {
  LaunchAtStage(8);
  Slide(300);
  Do({"tap Btn_start", "until UIBattlePanel 2"});
  EXPECT_EQ(Medium().currentSelectLevel, 5);
  EXPECT_EQ(Medium().lastSelectLevel, -1);
  EXPECT_EQ(Medium().SelectLevelData, &Tables().LevelConfigDatas[4]);
  EXPECT_EQ(State()["scenes"], Json::array({"BattleScene0"}));
}

TEST_F(CarouselTest, TheArrowsGoToTheFirstStageOfEachUnlockedSection) {
  LaunchAtStage(13);
  std::vector<int> stages;
  // Stage 13 begins the third section and the fourth is still locked, so the first tap stays put.
  // The arrows then stop at 1 and at 13 in the same way when there is nowhere further to go.
  for (const char* arrow : {"next", "last", "last", "last", "next", "next", "next"}) {
    Do(Format("tap Btn_{0}Stage", arrow));
    Do("wait 1");
    ExpectSettled();
    stages.push_back(Selected().Stage);
  }
  EXPECT_THAT(stages, ElementsAre(13, 7, 1, 1, 7, 13, 13));
}

TEST_F(CarouselTest, StaysInStepWithTheRoadWhenFlingsAndArrowsInterruptEachOther) {
  LaunchAtStage(40);
  Random& dice = GetDriver().Dice();
  for (int round = 0; round < 150 && !HasFailure(); ++round) {
    SCOPED_TRACE(round);
    for (int gesture = 0; gesture < 4; ++gesture) {
      if (dice.OneIn(3)) {
        // Try lets the tap fail, because the button may be out of reach while an earlier move is
        // still under way.
        Try(dice.OneIn(2) ? "tap Btn_nextStage" : "tap Btn_lastStage");
      } else {
        const float distance = dice.Range(-590.0f, 590.0f);
        Fling(distance, dice.Range(2, 12));
      }
      // A pause of under a second often ends before the row has settled or the road has changed,
      // so that the next gesture interrupts it.
      GetDriver().Wait(dice.Range(0.0f, 1.0f));
    }
    Do("wait 2.5");
    ExpectSettled();
  }
}

class MainPanelTest : public support::GameTest {
 protected:
  /// Opens the settings and comes back, which makes the panel look at its red points again.
  void Revisit() { Do({"tap _tog_Setting", "wait 0.3", "tap _tog_Stage", "wait 0.3"}); }
};

TEST_F(MainPanelTest, EachTabReplacesThePanelOfTheOneBefore) {
  LaunchToMenu();
  // The last tab comes twice, since tapping the one already open must neither close its panel nor
  // stack a second.
  const std::pair<std::string, const char*> tabs[] = {{"Store", "UIStorePanel"},
                                                      {"Weapon", "UIEquipPanel"},
                                                      {"Skill", "UITalentPanel"},
                                                      {"Setting", "UISettingPanel"},
                                                      {"Setting", "UISettingPanel"}};
  for (const auto& [tab, panel] : tabs) {
    Do("tap _tog_" + tab);
    Do("wait 0.3");
    EXPECT_EQ(State()["panels"], Json::array({"UIMainPanel", panel}));
    EXPECT_TRUE(Sees("UIMainPanel/text_" + tab));
    EXPECT_FALSE(Sees("UIMainPanel/Btn_start"));
  }
  Do({"tap _tog_Stage", "wait 0.3"});
  EXPECT_EQ(State()["panels"], Json::array({"UIMainPanel"}));
  EXPECT_FALSE(Sees("UIMainPanel/text_Setting"));
  Do({"tap Btn_start", "until UIBattlePanel 2"});
}

TEST_F(MainPanelTest, RedPointsFollowTheRecordAndKeepOnePulseEach) {
  LaunchToMenu();
  Revisit();
  // The count is taken after one visit, so that both numbers describe the same state. A pulse
  // started again without ending the old one would raise the second.
  const int tweens = tween::Count();
  Revisit();
  EXPECT_EQ(tween::Count(), tweens);

  for (const auto& [draws, free] : {std::pair{1, true}, {2, false}, {3, true}, {15, true}, {16, false}}) {
    Record().ernieNum = draws;
    Revisit();
    EXPECT_EQ(Sees("trans_ernie_redpoint"), free) << draws;
  }
  const std::pair<const char*, std::function<void()>> offers[] = {
      {"trans_store_redpoint", [] { Record().hasGetFirstFreeBox = true; }},
      {"trans_dial_redpoint", [] { Record().hasGetFirstFreeDial = true; }},
      {"trans_random_redpoint", [] { Record().hasGetFirstFreeRandom = true; }},
      {"trans_siginin_redpoint", [] { Record().lastSignDate = LastDate::Today(); }}};
  for (const auto& [point, take] : offers) {
    // The points not yet taken must survive the visits before their turn, which shows that no
    // offer clears the point of another.
    EXPECT_TRUE(Sees(point)) << point;
    take();
    Revisit();
    EXPECT_FALSE(Sees(point)) << point;
  }
}

TEST_F(MainPanelTest, TheSecondWelcomeGiftWaitsForMidnight) {
  LaunchToMenu({.save = R"({"hasGetNewPlayerGiftFirst": true,
                            "getfirstNewplayergiftDate": {"year": 2027, "month": 2, "day": 28}})",
                .clock = "2027-02-28T23:58:00"});
  EXPECT_EQ(TextOf("Btn_newplayergift/text_timedown"), "0H2min");
  Do("wait 60");
  EXPECT_EQ(TextOf("Btn_newplayergift/text_timedown"), "0H1min");
  EXPECT_FALSE(Sees("trans_newgift_redpoint"));

  // Three minutes after 23:58 it is 00:01 on the first of March. The day number has fallen from 28
  // to 1, and the point has to appear with no visit to another tab.
  Do("wait 120");
  EXPECT_TRUE(Sees("trans_newgift_redpoint"));
  EXPECT_FALSE(Sees("Btn_newplayergift/text_timedown"));
  Revisit();
  EXPECT_TRUE(Sees("trans_newgift_redpoint"));

  Record().hasGetNewPlayerGiftSecond = true;
  Revisit();
  EXPECT_FALSE(Sees("Btn_newplayergift"));
}

TEST_F(MainPanelTest, TheWelcomeGiftsCountdownHangsOnItsOwnButton) {
  LaunchToMenu({.save = R"({"hasGetNewPlayerGiftFirst": true,
                            "getfirstNewplayergiftDate": {"year": 2027, "month": 3, "day": 1}})"});
  const auto bounds = [](const char* name) { return RectOf(Scenes::Current().Find(name)).CanvasBounds(); };
  const Bounds2 countdown = bounds("go_timedown");
  const Bounds2 gift = bounds("Btn_newplayergift");
  ASSERT_TRUE(Sees("Btn_newplayergift/text_timedown"));
  EXPECT_GE(countdown.min.y, gift.min.y);
  EXPECT_LE(countdown.max.y, gift.max.y);
  // Here y grows upwards, so the countdown has to lie wholly below the text_ernie label.
  EXPECT_LT(countdown.max.y, bounds("text_ernie").min.y);
}

TEST_F(MainPanelTest, TheSuperGiftOpensAtLaunchUnlessItIsOwned) {
  LaunchToMenu({.save = R"({"stage": 3})"});
  EXPECT_EQ(TopPanel(), "UISuperGiftPanel");

  Record().RemoveAds = true;
  Relaunch();
  // The wait gives the gift time to open, as it did at the first launch; without it the check
  // could pass too early.
  Do("wait 3");
  EXPECT_EQ(TopPanel(), "UIMainPanel");
  EXPECT_FALSE(Sees("Btn_SuperGift"));
}

}  // namespace
}  // namespace game
