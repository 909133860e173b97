#include "driver/Campaign.h"

#include "core/manager/Manager_Medium.h"
#include "driver/Driver.h"
#include "driver/Outfitting.h"
#include "support/BattleTest.h"

namespace game {
namespace {

using driver::BattleReport;
using driver::StageReport;
using support::Json;
using testing::AllOf;
using testing::Ge;
using testing::Le;

/// The sanitizers make a battle many times slower, and two sections take the bot through all that it does.
#ifdef __SANITIZE_ADDRESS__
constexpr int kLastStage = 12;
#else
constexpr int kLastStage = 52;
#endif

class CampaignTest : public support::BattleTest {
 protected:
  /// Plays a new game stage by stage, and answers whether a battle is lost by the end of that one.
  bool LosesBy(int lastStage, const std::string& player) {
    Launch();
    for (int stage = 1; stage <= lastStage; ++stage) {
      if (Do("campaign " + std::to_string(stage) + " " + player)["stages"].at(0)["tries"] > 1) return true;
    }
    return false;
  }
};

TEST_F(CampaignTest, AKeenPlayerGetsThroughOnWhatHeEarns) {
  Launch();
  const std::vector<StageReport> stages = driver::PlayCampaign(GetDriver(), kLastStage);
  ASSERT_EQ(Record().stage, kLastStage + 1);
  int crowded = 0;
  double eliteSeconds = 0;
  for (const StageReport& stage : stages) {
    SCOPED_TRACE(ToJson(stage).dump());
    const BattleReport& battle = stage.tries.back();
    EXPECT_LE(stage.tries.size(), stage.stage <= 3 ? 1 : 4);
    // An elite holds the door shut for as long as it lives.
    EXPECT_THAT(battle.seconds, AllOf(Ge(45), Le(120 + battle.elite)));
    eliteSeconds += battle.elite;
    crowded += battle.crowd >= 20;
  }
  EXPECT_GE(crowded, kLastStage / 6);
  EXPECT_GE(eliteSeconds, 10 * (kLastStage / Config().EliteInternal))
      << "elites die before they have shown their attacks";
  EXPECT_GE(stages.back().talents, kLastStage);
  EXPECT_TRUE(Record().isGuideOver);
  EXPECT_THAT(Log("purchase"), testing::IsEmpty());
}

TEST_F(CampaignTest, ASoldierWhoStandsStillLosesInTheFirstTwoSections) { EXPECT_TRUE(LosesBy(12, "still")); }

TEST_F(CampaignTest, TheStartingGearLosesBeforeStage25) {
  EXPECT_TRUE(LosesBy(24, "frugal"));
  EXPECT_THAT(Record().talentLvList, testing::Each(0));
}

TEST_F(CampaignTest, TheBotMergesAndWearsWhatLiesDeepInTheBag) {
  Json bag = Json::array();
  for (int copy = 0; copy < 2; ++copy) {
    for (int id = 1; id <= 10; ++id) bag.push_back({{"Tp", 1}, {"Id", id}, {"Level", id == 7 ? 50 : 1}});
  }
  LaunchToMenu({.save = Json{{"BagItems", bag}, {"gold", 100}}.dump()});
  driver::ImproveGear(GetDriver());
  EXPECT_EQ(Record().BagItems.size(), 8);
  const BagItem& gun = *Record().EquipItems[slot::kFirstWeapon];
  EXPECT_EQ(gun, (BagItem{eItemType::Weapon, 7, 100, 100 - Record().gold}));
  EXPECT_GT(gun.CostGold, 0);
}

}  // namespace
}  // namespace game
