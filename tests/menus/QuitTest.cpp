// Quitting at a bad moment must not cost the player what has been won or paid for.
#include <fmt/core.h>

#include "core/manager/Manager_Medium.h"
#include "driver/Driver.h"
#include "support/BattleTest.h"

namespace game {
namespace {

using support::Json;

class QuitTest : public support::BattleTest {
 protected:
  /// The save that a quit leaves on the disk.
  Json Quit() {
    Relaunch();
    Do("wait 0.1");
    return Save();
  }
  void OpenAllBoxes() {
    for (int tries = 0; TopPanel() == "UIOpenboxPanel" && tries < 20; ++tries) {
      Do("wait 1.5");
      Do("tap UIOpenboxPanel/btn_get");
    }
  }
  static std::ptrdiff_t LaserGuns() {
    const int laser = Tables().TryGetWeaponData(weapon::kLaserGun).front();
    const auto isLaser = [&](const BagItemPtr& item) {
      return !IsEmpty(item) && item->Id == laser && item->Level == 1;
    };
    return std::ranges::count_if(Record().BagItems, isLaser) + std::ranges::count_if(Record().EquipItems, isLaser);
  }
};

TEST_F(QuitTest, ADrawPaysTheSameAsIfItHadBeenWatchedToItsEnd) {
  PatchAsset("Data.json", R"({"dialDatas": [{"ID": 1, "Type": "NBox", "MinNum": 3, "MaxNum": 3, "Coe": 0}],
      "luckyCardDatas": [{"Times": 1, "Rate_Gold_min": 500, "Rate_Gold_max": 600, "Rate_Money_min": 1,
                          "Rate_Money_max": 1}]})");
  for (const char* button : {"Btn_dial", "Btn_ernie", "Btn_random"}) {
    const auto draw = [&](double seconds) {
      LaunchToMenu({.save = R"({"stage": 30, "gold": 10})"});
      Record().hasGetFirstFreeRandom = true;
      Do("wait 1");
      Do(fmt::format("tap {}", button));
      Do({"wait 0.3", "tap btn_start"});
      Do(fmt::format("wait {}", seconds));
    };
    draw(6);
    OpenAllBoxes();
    const Json watched = Quit();
    // While the light runs; later, among the instalments of the cards or at the first of the wheel's boxes.
    for (const double seconds : {0.1, 3.0}) {
      draw(seconds);
      EXPECT_EQ(Json::diff(watched, Quit()), Json::array()) << button << " after " << seconds << " s";
    }
  }
}

TEST_F(QuitTest, AWinsRewardsAndTheSectionsGunArriveOnceWheneverTheGameIsLeft) {
  // The way from the door to the gun's button; each run goes one step further.
  const std::vector<std::vector<const char*>> steps = {{},
                                                       {"wait 2"},
                                                       {"tap btn_one"},
                                                       {"until UIFlyRewardPanel 10"},
                                                       {"until UIStageRewardPanel_New 10", "wait 0.3"},
                                                       {"tap btn_equip"}};
  for (std::size_t taken = 1; taken <= steps.size(); ++taken) {
    SCOPED_TRACE(taken);
    EnterEmptyRoad(6, R"({"money": 0, "gold": 0, "BagItems": []})");
    Medium().lastSelectLevel = 6;
    Medium().AddLevelMoney(120);
    Medium().currentStageBoxLvList = {5};
    const int gold = Waves().GoldReward;
    EventCenter::Broadcast(eEventTypeEnum::LevelWin);
    ASSERT_TRUE(WaitUntil([&] { return TopPanel() == "UIBattleEndPanel"; }, 10));
    for (std::size_t step = 0; step < taken; ++step) {
      for (const char* command : steps[step]) Do(command);
    }

    const Json save = Quit();
    EXPECT_EQ(save["stage"], 7);
    EXPECT_EQ(save["money"], 120);
    EXPECT_EQ(save["gold"], gold);
    EXPECT_EQ(save["BagItems"].size(), 2);
    EXPECT_EQ(LaserGuns(), 1);
  }
}

}  // namespace
}  // namespace game
