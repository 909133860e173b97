/*
 * Plays the beginner's guide from its first step to the first battle after it, including quits,
 * scene changes, lost fights and random touches. Begin starts a game with the guide still to do,
 * OpenStep reads the step on the screen and FollowFinger does what that step asks for.
 * FollowToTheEnd repeats this and returns the steps it met, which the tests compare with the list
 * they expect. ComeBack relaunches, so whatever holds after it has come from the save.
 */
#include "battle/player/Player.h"
#include "core/manager/Manager_Medium.h"
#include "driver/Driver.h"
#include "engine/scene/Scenes.h"
#include "menus/tutorial/NoviceGuidePanel.h"
#include "menus/tutorial/TutorialSteps.h"
#include "support/GameTest.h"

namespace game {
namespace {

using namespace tutorial;
using support::Json;
using testing::ElementsAre;

class TutorialTest : public support::GameTest {
 protected:
  void Begin(const std::string& save = "{}") {
    Json patch = Json::parse(save);
    // Set after parsing, so that the guide runs whatever the caller's save says.
    patch["isGuideOver"] = false;
    LaunchToMenu({.save = patch.dump()});
  }

  /// The step that is on the screen.
  int OpenStep() { return Sees("NovComponentCon/Mask") ? NoviceGuidePanel::instance->NovId : kNoStep; }

  /// Does what the open step's finger shows, and waits for the next.
  void FollowFinger() {
    switch (OpenStep()) {
      case kOpenEquipment: Do("tap _tog_Weapon"); break;
      case kMergeDrones: Do("drag BagRoot/#0 BagRoot/#1"); break;
      // The merged drone lies in the cell it was dropped on. That is cell 1 after the guide's own
      // drag, which empties cell 0, and cell 0 after the opposite one.
      case kEquipDrone: Do(IsEmpty(Record().BagItems.at(0)) ? "drag BagRoot/#1 Slot2" : "drag BagRoot/#0 Slot2"); break;
      case kGoBack: Do("tap _tog_Stage"); break;
      default: Do("tap Btn_start");
    }
    Do("wait 1.2");
  }

  /// Answers the steps that were shown.
  std::vector<int> FollowToTheEnd() {
    std::vector<int> steps;
    // A guide that repeats a step would never end by itself. The limit of ten turns that into a
    // failed comparison.
    while (OpenStep() != kNoStep && steps.size() < 10) {
      steps.push_back(OpenStep());
      // Comparing two booleans with != demands that exactly one of the two fingers is visible.
      EXPECT_TRUE(Sees("UIEquipPanel/Finger") != Sees("NovComponentCon/Finger")) << "step " << steps.back();
      FollowFinger();
    }
    EXPECT_TRUE(Record().isGuideOver);
    return steps;
  }

  void ComeBack() {
    Relaunch();
    Do({"until UIMainPanel 5", "wait 1.5"});
  }

  /// Fights to the end, takes the reward, and watches it fly in the menu.
  void FightAndReturn() {
    Do({"until UIBattlePanel 5", "play 300", "until UIBattleEndPanel 10", "wait 4"});
    Do({"tap btn_one", "until UIFlyRewardPanel 10", "wait 10"});
  }
};

TEST_F(TutorialTest, ANewPlayerFightsLearnsGrowsAndFindsItAllAgain) {
  Launch();
  FightAndReturn();
  ASSERT_EQ(Record().stage, 2);
  Log();
  // Steps 1 to 5 are opening the equipment, merging the drones, equipping the result, going back
  // and starting the battle.
  EXPECT_THAT(FollowToTheEnd(), ElementsAre(1, 2, 3, 4, 5));
  EXPECT_THAT(LogNames("event"),
              testing::IsSupersetOf({"新手引导1", "新手引导2", "新手引导3", "新手引导4", "新手引导5"}));
  FightAndReturn();
  ASSERT_EQ(Record().stage, 3);

  // Stage 3 brings an offer along.
  Do({"until UISuperGiftPanel 2", "wait 0.3", "tap UISuperGiftPanel/btn_Close", "wait 0.3"});
  Do({"tap _tog_Skill", "wait 0.3", "tap btn_Upgrade", "wait 3.5"});
  // Taken right before the relaunch, so each value compared below must have been saved by then.
  const Json before = Save();
  EXPECT_EQ(std::ranges::count(Record().talentLvList, 1), 1);
  // The merge of two drones at level 1 has left one at level 2 in the first drone slot.
  EXPECT_EQ(*Record().EquipItems[slot::kFirstDrone], (BagItem{eItemType::UAV, 16, 2, 0}));

  ComeBack();
  for (const char* kept : {"money", "gold", "lv", "stage", "talentLvList", "BagItems", "EquipItems", "isGuideOver"}) {
    EXPECT_EQ(Save()[kept], before[kept]) << kept;
  }
  Do({"tap UISuperGiftPanel/btn_Close", "wait 0.3"});
  EXPECT_EQ(OpenStep(), kNoStep);
  Do({"tap _tog_Weapon", "wait 0.3", "drag Slot2 Slot5", "tap _tog_Stage", "wait 0.3", "tap Btn_start"});
  EXPECT_FALSE(IsEmpty(Record().EquipItems[slot::kSecondDrone]));
  Do("until UIBattlePanel 2");
}

TEST_F(TutorialTest, AControlThatWasGuidedWorksAgainInTheSameMenu) {
  Begin();
  // Follows each step before the last, so the guide stands at the start of the battle when it is
  // closed.
  for (int step = kOpenEquipment; step < kStartBattle; ++step) FollowFinger();
  NoviceGuidePanel::instance->CloseGuide();
  // Uses the same controls the guide had pointed at: the tab, the drone's slot and the cells of
  // the bag. One that was left blocked or moved out of place would fail here.
  Do({"tap _tog_Weapon", "wait 0.3", "drag Slot2 BagRoot/#1", "drag BagRoot/#1 BagRoot/#0", "tap BagRoot/#0",
      "wait 0.3"});
  Do({"tap btn_CloseDetail", "wait 0.3", "drag BagRoot/#5 Totals", "wait 1"});
  EXPECT_FALSE(Sees("BagRoot/#0"));
  Do("tap _tog_Stage");
  EXPECT_EQ(TopPanel(), "UIMainPanel");
}

TEST_F(TutorialTest, GoesOnAfterAQuitAtAnyStep) {
  // The index is the number of steps done before the quit. After three the drone is equipped and
  // the relaunch opens the main menu anyway, so step 4 falls away and only 5 is left.
  const std::vector<std::vector<int>> rests{{1, 2, 3, 4, 5}, {2, 3, 4, 5}, {3, 4, 5}, {5}, {5}};
  for (int done = 0; done < std::ssize(rests); ++done) {
    SCOPED_TRACE(done);
    Begin();
    for (int step = 0; step < done; ++step) FollowFinger();
    ComeBack();
    EXPECT_EQ(FollowToTheEnd(), rests[done]);
    EXPECT_EQ(Record().EquipItems[slot::kFirstDrone]->Level, 2);
    EXPECT_EQ(TopPanel(), "UIBattlePanel");
  }
}

TEST_F(TutorialTest, AStepLeftOpenAtASceneChangeCountsAsDone) {
  Begin();
  FollowFinger();
  // Step 2 is open at this point. After a relaunch it would be shown again, but a scene change
  // within the same run counts it as done, so 3 follows.
  Medium().LoadMainScene();
  Do("wait 3");
  EXPECT_THAT(FollowToTheEnd(), ElementsAre(3, 4, 5));
}

TEST_F(TutorialTest, LeavesOutWhatThePlayerHasDoneByHimself) {
  const std::string gun = R"({"Tp": 1, "Id": 3, "Level": 1})";
  const std::string drone = R"({"Tp": 4, "Id": 16, "Level": 1})";
  // Two drones can be merged, so all steps come. A single drone leaves out the merge, and without
  // a drone there is only the battle to start.
  const std::vector<std::pair<std::string, std::vector<int>>> cases{
      {gun + "," + gun + "," + drone + "," + drone, {1, 2, 3, 4, 5}},
      {gun + "," + gun + "," + drone, {1, 3, 4, 5}},
      {gun, {5}},
  };
  for (const auto& [bag, steps] : cases) {
    Begin(R"({"BagItems": [)" + bag + "]}");
    EXPECT_EQ(FollowToTheEnd(), steps) << bag;
  }
}

TEST_F(TutorialTest, WaitsWhileTheHintAfterALostFirstBattleIsOpen) {
  Launch();
  Do({"until UIBattlePanel 5", "wait 8"});
  // Far more damage than the player can bear, which loses the first battle at once.
  Player::Instance()->HPDown(10'000, DamageType::Normal);
  Do({"until UIDiePanel 10", "wait 4", "tap btn_retry", "until UIBattleEndPanel 5", "wait 4", "tap btn_one",
      "wait 10"});
  Do({"tap UICommentPanel/btn_Close", "wait 0.5"});
  // The hint sends the player to one of two panels. The guide must stay silent there and begin
  // once the stage tab is back.
  EXPECT_THAT(TopPanel(), testing::AnyOf("UIEquipPanel", "UITalentPanel"));
  EXPECT_EQ(OpenStep(), kNoStep);
  Do({"tap _tog_Stage", "wait 0.5"});
  EXPECT_THAT(FollowToTheEnd(), ElementsAre(1, 2, 3, 4, 5));
}

TEST_F(TutorialTest, TheDronesMayBeMergedEitherWay) {
  Begin();
  FollowFinger();
  Do({"drag BagRoot/#1 BagRoot/#0", "wait 1"});
  // Merged the other way round, the drone lies in the first cell, and the finger must start from
  // there and not from where the guide's own drag would have left it.
  EXPECT_LT(Scenes::Current().Find("Finger")->Position().x, -240);
  EXPECT_THAT(FollowToTheEnd(), ElementsAre(3, 4, 5));
}

TEST_F(TutorialTest, StrayTouchesNeverLeadIntoADeadEnd) {
  // The fixed seed repeats the same touches in each run, so a failing round can be played again.
  Random dice(3);
  const auto somewhere = [&] {
    // Half of them in the corner where the holes are.
    const Vec2 corner = dice.OneIn(2) ? Vec2(0) : Vec2(0, 400);
    const float x = dice.Range(0.0f, corner.y > 0 ? 340.0f : 720.0f);
    return Vec2(x, dice.Range(corner.y, 1280.0f));
  };
  for (int round = 0; round < 10; ++round) {
    Begin();
    // Rounds run from 0 to 540 touches, so the guide is disturbed for longer each time. Touches
    // end once the step of going back is reached, and FollowToTheEnd must still manage the rest.
    for (int touch = 0; touch < 60 * round && OpenStep() < kGoBack; ++touch) {
      const Vec2 from = somewhere();
      dice.OneIn(2) ? GetDriver().Tap(from) : GetDriver().Drag(from, somewhere());
    }
    Do("wait 1.2");
    FollowToTheEnd();
    EXPECT_FALSE(IsEmpty(Record().EquipItems[slot::kFirstDrone])) << round;
  }
}

}  // namespace
}  // namespace game
