/*
 * Lets the driver's "play" command fight battles by itself and checks the outcome through the
 * game's state. The parameterized test enters one stage per case with a save made for it, gives
 * the bot 180 seconds and expects the victory panel. The other tests set up one situation each, to
 * see the bot change guns, hold back a skill or fetch a pick-up, and to pin down what the state
 * reports.
 */
#include <fmt/core.h>

#include "core/manager/Manager_Medium.h"
#include "driver/Driver.h"
#include "support/BattleTest.h"

namespace game {
namespace {

using BattleBotTest = support::BattleTest;

/// A save whose weapon slots hold these items, at that level.
std::string Armed(int first, int second = 0, int level = 1, const std::string& more = "") {
  // An id of 0 makes an empty slot, with type and level 0 too.
  const auto item = [level](int id) {
    return fmt::format(R"({{"Tp": {}, "Id": {}, "Level": {}, "CostGold": 0}})", id ? 1 : 0, id, id ? level : 0);
  };
  // Armed(1, 5) fills the six slots with the ids 1, 0, 0, 5, 0, 0. The extra fields follow the
  // array directly, so they have to begin with a comma.
  return fmt::format(R"({{"RaiseOn": true, "EquipItems": [{0}, {2}, {2}, {1}, {2}, {2}]{3}}})", item(first),
                     item(second), item(0), more);
}

struct StageCase {
  std::string name;
  int stage;
  eLevelType kind;
  std::string save = Armed(4);
};

// The suite takes its test names from this output, so names must be unique and hold only letters,
// digits and underscores.
void PrintTo(const StageCase& row, std::ostream* out) { *out << row.name; }

class EveryKindOfStageTest : public support::BattleTest, public testing::WithParamInterface<StageCase> {};

TEST_P(EveryKindOfStageTest, IsWonByTheBot) {
  EnterBattle(GetParam().stage, GetParam().save);
  // Guards the case itself: if the stage were of another kind, a victory would prove nothing about
  // this one.
  ASSERT_EQ(Medium().SelectLevelData->Kind(), GetParam().kind);
  Do("play 180");
  EXPECT_EQ(TopPanel(), "UIBattleEndPanel");
  EXPECT_TRUE(Medium().levelWin);
  EXPECT_GT(Medium().currentLevelKillNum, 20);
}

INSTANTIATE_TEST_SUITE_P(, EveryKindOfStageTest,
                         testing::Values(StageCase{"Normal", 2, eLevelType::Normal},
                                         StageCase{"Cannon", 3, eLevelType::Drive},
                                         StageCase{"Shot", 4, eLevelType::Shot},
                                         StageCase{"Runner", 5, eLevelType::Runner, Armed(5, 0, 10)},
                                         StageCase{"Elite", 6, eLevelType::Elite, Armed(5, 0, 10)},
                                         StageCase{"Mouse", 8, eLevelType::Mouse, Armed(7, 0, 10)},
                                         StageCase{"Dozer", 9, eLevelType::Drive, R"({"CarIndex": 1})"},
                                         StageCase{"Tank", 10, eLevelType::Tank, Armed(7, 0, 10)}),
                         testing::PrintToStringParamName());

TEST_F(BattleBotTest, TakesTheBetterGunAndSavesTheAirStrikeForTheElite) {
  EnterBattle(6, Armed(1, 5, 1, R"(, "GunInBattle": 0, "talentLvList": [0, 0, 1, 0, 0, 0, 0, 0, 0])"));
  EXPECT_EQ(State()["battle"]["weapon"], 1);
  Do("play 12");
  EXPECT_EQ(State()["battle"]["weapon"], 5);
  EXPECT_TRUE(Sees("btn_skill1"));
  Do("play 20");
  EXPECT_FALSE(Sees("btn_skill1"));
}

TEST_F(BattleBotTest, CrossesTheRoadForAPickUp) {
  EnterEmptyRoad(1);
  Fighter().HP = 10;
  // The pick-up lies off the middle of the road, so the health rises only if the bot steers to it.
  Waves().CreateBuff("Buff_Heal", 4.5f, -25);
  Do("play 5");
  EXPECT_GT(Fighter().HP, 10);
}

TEST_F(BattleBotTest, TheStateTellsTheBattleAndPlayNeedsOne) {
  LaunchToMenu();
  EXPECT_TRUE(State()["battle"].is_null());
  EXPECT_FALSE(Try("play 1"));

  EnterEmptyRoad(1, Armed(4));
  Spawn("Walker", {1, 0, 20})->NowHp = 30;
  // Spawn measures from the fighter: he stands at z -42.43, so an enemy placed 20 ahead is
  // reported at -22.43.
  EXPECT_EQ(State()["battle"], support::Json::parse(R"({
      "stage": 1, "hp": 100, "maxHp": 100, "position": [0, 0, -42.43], "weapon": 4,
      "enemies": [{"kind": "Enemy_Walker", "hp": 30, "position": [1, 0, -22.43]}]})"));
}

}  // namespace
}  // namespace game
