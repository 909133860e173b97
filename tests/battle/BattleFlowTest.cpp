// A battle from its first frame to the door or to death, and the panels that end it.
#include "battle/flow/UI_BattleEndPanel.h"
#include "battle/flow/UI_BattlePanel.h"
#include "core/framework/Manager_UI.h"
#include "core/manager/Manager_Medium.h"
#include "engine/render/Camera.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "support/BattleTest.h"

namespace game {
namespace {

using support::Json;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class BattleFlow : public support::BattleTest {
 protected:
  // Invincibility goes first because a revived fighter still has it, and a second fall would do
  // nothing. A hundred times the present health leaves no doubt about the death.
  static void Fall() {
    Fighter().IsInvincible = false;
    Fighter().HPDown(Fighter().HP * 100, DamageType::Normal);
  }

  /// Sends the door, and waits until the end panel has shown everything.
  void Win() {
    EventCenter::Broadcast(eEventTypeEnum::CreateDoor, -45.0f);
    Do({"until UIBattleEndPanel 10", "wait 1.5"});
  }

  // Needs a running battle, as Instance is null once the panel is gone.
  static float Progress() { return UI_BattlePanel::Instance->node->GetInChildren<Slider>()->Value(); }
  // Looks only at the top of the stack, so the end panel must already be there with nothing above
  // it.
  static Ref<UI_BattleEndPanel> EndPanel() { return Manager_UI::Instance()->Stack().back().As<UI_BattleEndPanel>(); }

  /// The results that "stage_end" has reported since the last look at the log.
  std::vector<std::string> Results() {
    std::vector<std::string> results;
    for (const Json& entry : Log("attribution")) {
      if (entry["name"] == "stage_end") results.push_back(entry["params"]["result"]);
    }
    return results;
  }
};

TEST_F(BattleFlow, ANewPlayerHearsTheOpeningLinesAndWinsTheFirstBattle) {
  Launch();
  Do("until UIBattlePanel 2");
  EXPECT_NE(Fighter().weapon_current, nullptr) << "so soon after the launch, the soldier still gets his gun";
  EXPECT_FALSE(Sees("text_DialogText"));
  Do("wait 1.6");
  EXPECT_EQ(TextOf("text_DialogText"), "The dead have\ntaken the road...");
  Do("wait 1.6");
  EXPECT_EQ(TextOf("text_DialogText"), "Hold, drag, and\nshoot your way out!");
  // The flag is still unset while the second line shows. It may change only when the opening is
  // over.
  EXPECT_FALSE(Record().EnterGame);
  Do("wait 1.6");
  EXPECT_TRUE(Record().EnterGame);
  EXPECT_FALSE(Sees("text_DialogText"));
  EXPECT_EQ(TextOf("text_SectionText"), "Chapter 1");
  EXPECT_EQ(TextOf("text_StageText"), "Stage 1/6");

  const int moneyBefore = Record().money;
  Do({"play 180", "wait 4"});
  ASSERT_EQ(TopPanel(), "UIBattleEndPanel");
  EXPECT_EQ(TextOf("UIBattleEndPanel/text_title"), "VICTORY");
  EXPECT_EQ(Progress(), 1);
  EXPECT_FALSE(UI_BattlePanel::Instance->IsSceneMoving);
  EXPECT_THAT(LogNames("event"), testing::IsSupersetOf({"进入游戏", "成功过关"}));
  // The first victory does not offer to double the reward.
  EXPECT_FALSE(Try("tap btn_double"));

  // Read before the tap, as the panel with this text closes afterwards.
  const int reward = std::stoi(TextOf("text_rewardmoney"));
  EXPECT_GT(reward, 0);
  Do("tap btn_one");
  ASSERT_TRUE(WaitUntil([this] { return State()["battle"].is_null(); }, 3));
  EXPECT_EQ(Record().stage, 2);
  EXPECT_EQ(Record().money, moneyBefore + reward);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(BattleFlow, TheSameSeedGivesTheSameBattle) {
  const auto course = [this](std::uint64_t seed) {
    // Each course has to start without the save of the last one, or progress made there would
    // change the battle despite an equal seed.
    std::filesystem::remove(dataFolder.Path() / "data");
    EnterBattle(8, "{}", seed);
    Json states;
    // Compares six states, one after every 5 seconds of play, so that a difference on the way
    // counts even if the ends agree.
    for (int i = 0; i < 6; ++i) {
      Do("play 5");
      states.push_back(State());
    }
    Kill();
    return states;
  };
  const Json first = course(7);
  EXPECT_EQ(course(7), first);
  // Shows that the seed matters at all. Without this, a battle that ignores it would pass the line
  // above.
  EXPECT_NE(course(8), first);
}

TEST_F(BattleFlow, ADeathThatIsGivenUpKeepsWhatWasPickedUp) {
  EnterEmptyRoad(2);
  Medium().WinCombo = 3;
  Medium().stageRewardMoney = 70;
  Medium().currentStageBoxLvList = {2};
  // A copy, so that it keeps the old values while the record changes.
  const PlayerInformation before = Record();
  Fall();
  Do("wait 0.3");
  EXPECT_EQ(Time::Scale(), 0);
  const float progress = Progress();

  // Drops the earlier entries, so that Results below sees only what giving up reports.
  Log();
  Do("tap btn_retry");
  // Try and not Do, because the button may already be gone. Neither this tap nor the late revive
  // may add a second result.
  Try("tap btn_retry");
  // The video of a revive that finishes when the battle has already been given up.
  EventCenter::Broadcast(eEventTypeEnum::Revive);
  EXPECT_THAT(Results(), ElementsAre("0"));
  Do("wait 1");
  EXPECT_THAT(State()["panels"], ElementsAre("UIBattlePanel", "UIBattleEndPanel"));
  EXPECT_EQ(TextOf("UIBattleEndPanel/text_title"), "DEFEAT");
  EXPECT_EQ(TextOf("text_combo"), "0 in a row");
  EXPECT_FALSE(Fighter().node->IsActive());
  EXPECT_EQ(Progress(), progress);

  Do("tap btn_one");
  // Losing costs the stage but not the loot: the 70 coins and one item of level 2, for the one box
  // of that level, arrive with the tap.
  EXPECT_EQ(Record().money, before.money + 70);
  EXPECT_EQ(Record().gold, before.gold);
  EXPECT_EQ(Record().stage, before.stage);
  ASSERT_EQ(Record().BagItems.size(), before.BagItems.size() + 1);
  EXPECT_EQ(Record().BagItems.back()->Level, 2);

  ASSERT_TRUE(WaitUntil([this] { return TopPanel() != "UIBattleEndPanel"; }, 2));
  ASSERT_EQ(TopPanel(), "UIBattlePanel") << "the road is still there, on the way to the menu";
  EXPECT_EQ(Fighter().HP, 0);
  EXPECT_FALSE(Fighter().node->IsActive());
}

TEST_F(BattleFlow, TheItemsOfTheBoxesFillTheListRowByRow) {
  // The boxes, the height of the list, and where the eighth item leaves it scrolled.
  const std::tuple<int, float, float> cases[] = {{9, 618, 1}, {13, 814, 0}};
  for (const auto& [boxes, height, scrolled] : cases) {
    SCOPED_TRACE(boxes);
    EnterEmptyRoad(2);
    Medium().currentStageBoxLvList.assign(boxes, 1);
    EventCenter::Broadcast(eEventTypeEnum::CreateDoor, -45.0f);
    Do({"until UIBattleEndPanel 10", "wait 0.5"});
    EXPECT_FALSE(Try("tap btn_one")) << "the buttons wait for the last item";

    Do("wait 1.5");
    const Ref<Node> list = Scenes::Current().Find("rect_reward");
    EXPECT_EQ(RectOf(list).Size().y, height);
    int shown = 0;
    // Counts the active children only, since the list may hold hidden ones too.
    for (int i = 0; i < list->ChildCount(); ++i) shown += list->Child(i)->IsActive();
    EXPECT_EQ(shown, boxes);
    EXPECT_NEAR(Scenes::Current().Find("scrollRect_reward")->Get<ScrollView>()->NormalizedPosition().y, scrolled, 1e-4);
    EXPECT_TRUE(Try("tap btn_one"));
  }
}

TEST_F(BattleFlow, NothingFightsOnOrWinsForAPlayerWhoHasGivenUp) {
  EnterEmptyRoad(2, R"({"RaiseOn": true, "EquipItems": [{}, {}, {"Tp": 4, "Id": 16, "Level": 1}, {}, {}, {}]})");
  const Ref<Enemy_Base> walker = Spawn("Walker", {0, 0, 30});
  // Enough health to outlast the drone, so that it still has a target after the fighter has given
  // up.
  walker->NowHp = walker->MaxHp = 100000;
  Do({"down 360 900", "wait 0.5", "up", "wait 0.6"});
  // Both the drone's sound and the hint must be there first, or their absence at the end would
  // mean nothing.
  ASSERT_THAT(LogNames("sound"), Contains("JiQiang"));
  ASSERT_TRUE(Sees("text_GuideText"));

  Fall();
  Do({"wait 0.3", "tap btn_retry"});
  // Forgets the shots fired before giving up. Only those that come later count against the test.
  Log();
  // The door still comes to the fallen fighter, who must not win by it.
  EventCenter::Broadcast(eEventTypeEnum::CreateDoor, -45.0f);
  Do("wait 6");
  EXPECT_THAT(LogNames("sound"), Not(Contains("JiQiang"))) << "the drone";
  EXPECT_FALSE(Sees("text_GuideText")) << "the slow motion's hint";
  EXPECT_FALSE(Medium().levelWin);
}

TEST_F(BattleFlow, TheCountdownGivesUpByItselfAndNoPassIsLogged) {
  EnterEmptyRoad(2);
  Log();
  Fall();
  Do("wait 0.5");
  for (const char* digit : {"5", "4", "3", "2"}) {
    EXPECT_EQ(TextOf("text_timedown"), digit);
    Do("wait 1");
  }
  // Brings the time since the fall to 0.5 + 4 * 1 + 0.45 = 4.95 seconds. The countdown lasts 5, so
  // the end panel has to follow within the next tenth.
  Do("wait 0.45");
  EXPECT_EQ(TextOf("text_timedown"), "0");
  Do({"until UIBattleEndPanel 0.1", "wait 0.5"});
  const std::vector<std::string> events = LogNames("event");
  EXPECT_THAT(events, Contains("关卡2"));
  EXPECT_THAT(events, Not(Contains("成功过关")));
}

TEST_F(BattleFlow, AVideoRevivesAsOftenAsTheFighterFalls) {
  EnterEmptyRoad(2);
  // The view from before the first death, to which each revive has to return.
  const Vec3 playPose = Camera::Main()->node->Position();
  // The second round shows that a revive leaves nothing behind that would hinder the next.
  for (int death = 0; death < 2; ++death) {
    Fall();
    Do("wait 0.5");
    EXPECT_EQ(TextOf("text_timedown"), "5");
    const float progress = Progress();
    // The video outlasts what is left of the countdown.
    Do({"wait 3", "tap btn_ad2re", "until UIBattlePanel 4"});
    EXPECT_EQ(Fighter().HP, Fighter().maxHp);
    EXPECT_TRUE(Fighter().IsInvincible);
    EXPECT_EQ(Camera::Main()->node->Position(), playPose);

    // Longer than the whole countdown of 5 seconds, so one that was still running would have ended
    // the battle by now.
    Do("wait 6");
    EXPECT_EQ(TopPanel(), "UIBattlePanel");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_GT(Progress(), progress);
  }
}

TEST_F(BattleFlow, ABattleIsWonOnceAndAReplayUnlocksNothing) {
  // The record is already at stage 5, so winning stage 2 is a replay and must leave it there.
  EnterEmptyRoad(2, R"({"stage": 5})");
  Win();
  // A second win for the same battle. The combo stays at 1 and no further result is reported.
  EventCenter::Broadcast(eEventTypeEnum::LevelWin);
  EXPECT_EQ(Medium().WinCombo, 1);
  EXPECT_THAT(Results(), ElementsAre("3"));
  EXPECT_EQ(Record().stage, 5);
}

TEST_F(BattleFlow, AFighterWhoFallsAtTheDoorWinsOnlyWhenRevived) {
  EnterEmptyRoad(2);
  Fall();
  // All the contacts of a step are told, even if the first of them has stopped the time.
  Fighter().ContactEntered(*Scenes::Current().Find("Door")->Get<Collider>());
  EXPECT_EQ(TopPanel(), "UIDiePanel");
  Do({"wait 0.3", "tap btn_ad2re", "until UIBattleEndPanel 4"});
  // The touch was not lost: after the revive the battle ends as won, and stage 2 unlocks stage 3.
  EXPECT_EQ(Record().stage, 3);
}

TEST_F(BattleFlow, FirstAidInTheStepOfADeathDoesNotSpoilTheRevive) {
  EnterEmptyRoad(2);
  Fall();
  // No time passes between the fall and the healing, so both fall into the same step. The revive
  // must still give back full health and the freedom to move.
  EventCenter::Broadcast(eEventTypeEnum::GetBuff, BuffType::Heal, true);
  Do({"wait 0.3", "tap btn_ad2re", "until UIBattlePanel 4"});
  EXPECT_TRUE(Fighter().canMove);
  EXPECT_EQ(Fighter().HP, Fighter().maxHp);
}

TEST_F(BattleFlow, AFlickCannotJumpTheDoor) {
  EnterEmptyRoad(2);
  // Drags back in a single move from 1040 to 1270 and keeps the finger down, which leaves almost
  // the whole screen for the flick.
  Do({"down 360 1000", "move 360 1040", "move 360 1270"});
  EventCenter::Broadcast(eEventTypeEnum::CreateDoor, -45.0f);
  const Ref<Node> door = Scenes::Current().Find("连接区");
  constexpr float kAboutToTouch = 17;
  ASSERT_TRUE(WaitUntil([&] { return door->Position().z - Fighter().node->Position().z < kAboutToTouch; }, 5));
  // Makes sure that the flick decides the outcome and not the approach of the door.
  ASSERT_FALSE(Medium().levelWin);
  // One move of 1270 - 10 = 1260 pixels carries the fighter forward at once. The door still has to
  // notice him within a second.
  Do({"move 360 10", "until UIBattleEndPanel 1"});
}

TEST_F(BattleFlow, TheRewardIsGrantedOnceWhateverTheOrderOfTapsAndVideos) {
  // "late" is the reward of a video that arrives when it is no longer expected.
  const std::pair<std::vector<std::string>, int> cases[] = {
      {{"tap btn_one", "tap btn_one", "tap btn_double"}, 1},
      {{"tap btn_one", "late"}, 1},
      {{"tap btn_double", "wait 1", "tap Ad/Close", "wait 0.2", "tap btn_one"}, 1},
      {{"tap btn_double", "wait 3.3", "tap btn_one", "tap btn_double"}, 2},
      {{"tap btn_double", "wait 3.3", "late"}, 2}};
  for (const auto& [steps, times] : cases) {
    SCOPED_TRACE(testing::PrintToString(steps));
    // Starting from nothing, the record afterwards equals what was granted.
    EnterEmptyRoad(10, R"({"money": 0, "gold": 0, "BagItems": []})");
    Medium().stageRewardMoney = 100;
    Medium().currentStageBoxLvList = {1, 3};
    Win();
    const int gold = std::stoi(TextOf("text_rewardgold"));
    ASSERT_GT(gold, 0);

    for (const std::string& step : steps) {
      if (step == "late") {
        EventCenter::Broadcast(eEventTypeEnum::DoubleReward);
      } else {
        // Some of these taps are meant to find no button, so a refusal is no failure here.
        Try(step);
      }
    }
    EXPECT_EQ(Record().money, 100 * times);
    EXPECT_EQ(Record().gold, gold * times);
    // A set of pointers: the doubled items must be objects of their own. Two boxes taken twice
    // give 4 entries and 4 different pointers, where adding the same ones again would give only 2.
    const std::set<BagItemPtr> separateItems(Record().BagItems.begin(), Record().BagItems.end());
    EXPECT_EQ(Record().BagItems.size(), 2u * times);
    EXPECT_EQ(separateItems.size(), 2u * times);
    EXPECT_TRUE(WaitUntil([] { return !UI_BattlePanel::Instance; }, 2));
  }
}

TEST_F(BattleFlow, VehiclesComeInTurnAndSetTheRoadsPace) {
  constexpr float kWalkingPace = 135.93f / 32;
  for (const auto& [carIndex, pace] : {std::pair(0, 2.0f), std::pair(1, 5.0f)}) {
    EnterBattle(3, Json{{"CarIndex", carIndex}}.dump());
    // The walking pace is 135.93 / 32, about 4.248, so the first vehicle drives at about 8.496 and
    // the second at about 21.239.
    EXPECT_FLOAT_EQ(UI_BattlePanel::Instance->SceneSpeed, pace * kWalkingPace);
    // Entering the battle already moves the index on, so the next drive takes the next vehicle.
    EXPECT_EQ(Record().CarIndex, carIndex + 1);
    EXPECT_FALSE(Sees("btn_weapon1"));
  }
}

TEST_F(BattleFlow, AChosenBonusLeadsStraightIntoTheNextLevel) {
  EnterEmptyRoad(1);
  Win();
  EXPECT_FALSE(Try("tap Choice1/Choose")) << "the choice is not on offer";
  // Puts the choice on offer directly, since this victory did not bring it.
  EndPanel()->InitBuff();
  Do({"wait 0.2", "tap Choice1/Choose", "wait 1"});
  // Only the battle panel is left: the next stage starts without a stop at the menu.
  EXPECT_THAT(State()["panels"], ElementsAre("UIBattlePanel"));
  EXPECT_EQ(TextOf("BuffDes"), "More damage");
  EXPECT_EQ(TextOf("text_StageText"), "Stage 2/6");
  EXPECT_GT(Medium().buff_damageCoe, 0);

  Toughen();
  Do("play 180");
  // The first win made the combo 1, and it has to survive the direct change of level to become 2.
  EXPECT_EQ(Medium().WinCombo, 2);
}

}  // namespace
}  // namespace game
