/*
 * Tests the progress a player keeps between battles, and the menu around it. The formulas are
 * checked as plain functions, without a game. The other tests launch the whole game, often from a
 * save given as JSON, act on Manager_Medium or Manager_UI directly, and read the result from the
 * record, the log or the state of scenes and panels. Waits in simulated time let loads and
 * animations run on before a check.
 */
#include <climits>

#include "core/framework/Manager_UI.h"
#include "core/manager/Formulas.h"
#include "core/manager/Manager_Medium.h"
#include "support/GameTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using ManagerTest = support::GameTest;

TEST(Formulas, ExperienceFadesOnOlderStages) {
  const std::pair<int, float> cases[] = {{0, 0.008f}, {10, 0.0064f}, {49, 0.00016f}, {50, 0.00008f}};
  // A kill is worth 1 / 100 * (1 - behind / 50) * 0.8, so 10 stages behind gives 0.0064. At 50 the
  // bracket would be 0, but it stops at 0.01, which leaves 0.00008.
  for (const auto& [behind, exp] : cases) EXPECT_NEAR(formulas::ExpPerKill(1, 100, behind), exp, exp * 1e-4) << behind;
}

TEST(Formulas, AnEliteHasOneBitOfTheRecord) {
  const std::vector<std::uint64_t> record{1, std::uint64_t{1} << 63};
  // Five stages share a bit: 5 to 9 read the same one, and 4 comes before the first. 645 / 5 = 129
  // lies beyond the 128 bits of two words and must answer false.
  const std::pair<int, bool> cases[] = {{4, false}, {5, true}, {9, true}, {10, false}, {320, true}, {645, false}};
  for (const auto& [stage, killed] : cases) EXPECT_EQ(formulas::IsEliteRecorded(record, stage, 5), killed) << stage;
}

TEST(Formulas, AnItemsLevelAndItsGoldAreTruncatedApart) {
  const WeaponData row{.IntensifyPrice = 10, .IntensifyProp = 0.05f, .LvUpAdd = 0.05f};
  // Level 2 is one step up and adds 15 * 0.05 = 0.75; the gold pays for 10 / 10 = 1 step, another
  // 0.75. Cut apart, both come to nothing. Added first, they would make 16.
  EXPECT_EQ(formulas::ItemStat(row, {.Level = 2, .CostGold = 10}, 15), 15);
  EXPECT_EQ(formulas::ItemStat(row, {.Level = INT_MAX, .CostGold = INT_MAX}, 100), INT_MAX);
}

TEST_F(ManagerTest, GoldHasAFloorAndBothCurrenciesACeiling) {
  LaunchToMenu({.save = R"({"gold": 300, "money": 300})"});
  Log();
  Medium().AddGold(-500);
  Medium().AddMoney(-500);
  EXPECT_EQ(Record().gold, 0);
  EXPECT_EQ(Record().money, -200);
  EXPECT_THAT(LogNames("sound"), ElementsAre());

  // The first round brings gold from 0 to exactly INT_MAX and money from -200 to 200 short of it.
  // The second would overflow both if the sums were not capped.
  for (int i = 0; i < 2; ++i) Medium().AddGold(INT_MAX), Medium().AddMoney(INT_MAX);
  EXPECT_EQ(Record().gold, INT_MAX);
  EXPECT_EQ(Record().money, INT_MAX);
}

TEST_F(ManagerTest, AnUpgradeIsBoughtOnlyWhenItCanBePaid) {
  LaunchToMenu();
  const int level = Record().powerLv;
  Record().money = Medium().GetUpgradePowerMoney(level);
  Medium().UpgradePowerlv();
  // The money was exactly one price, so this second purchase must be refused and leave the level
  // and the money alone.
  Medium().UpgradePowerlv();
  EXPECT_EQ(Record().powerLv, level + 1);
  EXPECT_EQ(Record().money, 0);
}

TEST_F(ManagerTest, AKillIsWorthExperienceAndFillsTheBoxScoreByTheTopStagesBand) {
  PatchAsset("Data.json", R"({"BoxScoreDatas": [
      {"Stage": 4, "min": 1, "max": 2}, {"Stage": 13, "min": 20, "max": 30}, {"Stage": 25, "min": 50, "max": 60}]})");
  LaunchToMenu({.save = R"({"stage": 11, "lv": 2, "boxscore": 960})"});
  Manager_Medium& medium = Medium();
  medium.maxZombieNum = 100;
  medium.currentSelectLevel = 1;
  // Called after the two fields above are set, as the experience for a kill depends on both: stage
  // 1 lies 10 behind the top stage, 11.
  medium.GetCurrentLevelExp();
  const int kills = medium.currentLevelKillNum;

  EventCenter::Broadcast(eEventTypeEnum::ZombieDie, eZombieType::Walker, Vec3{});
  EXPECT_FLOAT_EQ(Record().lv, 2 + Config().ExpPerLevel / 100 * (1 - 10 / 50.0f) * 0.8f);
  EXPECT_EQ(medium.currentLevelKillNum, kills + 1);
  // The band is that of the top stage, 11, which falls under the row for 13: 960 + 20 is the least
  // it can give. A second kill brings at least 1000, and the score stops at full.
  EXPECT_GE(Record().boxscore, 980);
  EXPECT_LT(Record().boxscore, kFullBoxScore);
  EXPECT_EQ(medium.RandomRate, 0);

  EventCenter::Broadcast(eEventTypeEnum::ZombieDie, eZombieType::Walker, Vec3{});
  EXPECT_EQ(Record().boxscore, kFullBoxScore);
  EXPECT_EQ(medium.RandomRate, 1);
}

TEST_F(ManagerTest, WinsBeyondTheLimitHaveToBeLostAgain) {
  LaunchToMenu();
  const DiffData& row = Tables().DiffcultyDatas.at(0);
  EXPECT_EQ(Medium().GetDiffculty(), row.InitValue);
  for (int i = 0; i < 200; ++i) Medium().ChangeDiffculty(true);
  Medium().ChangeDiffculty(false);
  // One loss after 200 wins still shows the upper limit, because the stored value ran on past it
  // and only the answer is capped. At the lower end the stored value itself stops.
  EXPECT_EQ(Medium().GetDiffculty(), row.UpLimit);
  for (int i = 0; i < 2000; ++i) Medium().ChangeDiffculty(false);
  EXPECT_EQ(Record().Diffculty, row.DownLimit);
}

TEST_F(ManagerTest, TheDaysOffersComeBackOnlyAtALaunchOnANewDay) {
  LaunchToMenu();
  Record().hasGetFirstFreeBox = true;
  Record().dialNum = 3;
  const support::Json prizes = Save()["dialRewardNums"];
  Relaunch("2027-03-01T23:59:58");
  // Carries the running game past midnight, which must not renew the offers by itself.
  Do("wait 5");
  EXPECT_EQ(Save()["dialRewardNums"], prizes);
  EXPECT_TRUE(Record().hasGetFirstFreeBox);

  Relaunch("2027-03-02T00:01:00");
  EXPECT_FALSE(Record().hasGetFirstFreeBox);
  EXPECT_EQ(Record().dialNum, 0);
}

TEST_F(ManagerTest, TheFirstLaunchChoosesTheLanguageForGood) {
  Launch({.locale = "zh_CN"});
  EXPECT_EQ(Record().GameLanguage, LanguageEnum::Chinese);
  Launch({.locale = "de_DE"});
  EXPECT_EQ(Record().GameLanguage, LanguageEnum::Chinese);
}

TEST_F(ManagerTest, TheMenuShowsTheRoadOfTheHighestStage) {
  LaunchToMenu({.save = R"({"stage": 43})"});
  Do("wait 1");
  EXPECT_THAT(State()["scenes"], ElementsAre("StartScene", "BattleScene1"));
  EXPECT_THAT(LogNames("attribution"), ElementsAre("stage_start", "open"));
}

TEST_F(ManagerTest, AnOlderStageIsPlayedToItsMusicAndTheMenuReturnsToTheHighest) {
  using testing::Contains;
  using testing::StartsWith;
  LaunchToMenu({.save = R"({"stage": 43})"});
  Do("wait 1");
  Log();
  Manager_Medium& medium = Medium();
  medium.currentSelectLevel = 3;
  // The menu is skipped here, so the stage's row has to be set by hand to match its number.
  medium.SelectLevelData = &medium.data->GetLevelConfig(3);
  medium.LoadBattleScene(true, Manager_Medium::kSelectedStage);
  Do("until UIBattlePanel 5");
  EXPECT_THAT(State()["scenes"], ElementsAre("BattleScene0"));
  EXPECT_THAT(LogNames("sound"), Contains(StartsWith("战斗音乐")));

  medium.LoadMainScene();
  Do("wait 2");
  EXPECT_EQ(State()["panels"][0], "UIMainPanel");
  EXPECT_THAT(State()["scenes"], ElementsAre("StartScene", "BattleScene1"));
  EXPECT_EQ(medium.currentSelectLevel, 43);
  EXPECT_THAT(LogNames("sound"), Contains("主页BGM0"));
}

TEST_F(ManagerTest, AButtonReturnsToItsSizeHoweverFastItIsPressed) {
  LaunchToMenu();
  const Ref<Node> button = Node::Create("Button");
  button->SetLocalScale(1.5f);
  for (int i = 0; i < 10; ++i) {
    // Each press comes before the last one's animation is over. If a press took the size it found
    // as the one to return to, the button would shrink a little more each time.
    Manager_Medium::PlayButtonAnimation(button);
    Do("wait 0.04");
    EXPECT_LT(button->LocalScale().x, 1.5f);
  }
  Do("wait 0.2");
  EXPECT_EQ(button->LocalScale(), Vec3(1.5f));
}

TEST_F(ManagerTest, OnlyTheTopPanelPopsAndNoneOpensTwice) {
  using enum UIPanelType;
  LaunchToMenu();
  Manager_UI& panels = *Manager_UI::Instance();
  panels.PushPanel(UISettingPanel);
  panels.PushPanel(UISigninPanel);
  // Both this call and the next do nothing: the settings lie under the sign-in panel, so they
  // can't be popped, and being open already they aren't pushed again.
  panels.PopPanel(UISettingPanel);
  panels.PushPanel(UISettingPanel);
  EXPECT_THAT(State()["panels"], ElementsAre("UIMainPanel", "UISettingPanel", "UISigninPanel"));

  // Reopened while it is still shrinking away, a pop-up stays.
  Do("wait 0.2");
  panels.PopPanel(UISigninPanel);
  panels.PushPanel(UISigninPanel);
  Do("wait 0.3");
  EXPECT_TRUE(Sees("UISigninPanel/btn_signin"));
}

}  // namespace
}  // namespace game
