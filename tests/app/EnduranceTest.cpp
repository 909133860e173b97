#include <malloc.h>

#include "core/framework/UI_Base.h"
#include "core/manager/Manager_Medium.h"
#include "driver/Soak.h"
#include "driver/Wayfinding.h"
#include "support/BattleTest.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace game {
namespace {

using support::Json;

std::size_t BytesInUse() {
#ifdef __SANITIZE_ADDRESS__
  return __sanitizer_get_current_allocated_bytes();
#else
  return mallinfo2().uordblks + mallinfo2().hblkhd;
#endif
}

TEST(SoakTest, AMonkeyThatGetsEverywhereBreaksNothingAndIsNeverStuck) {
  std::vector<std::string> unseen{"victory", "defeat", "advertisement", "relaunch"};
  for (int type = 1; !NameOf(UIPanelType{type}).empty(); ++type) unseen.emplace_back(NameOf(UIPanelType{type}));

  // Every start once, and more of them while the monkey has yet to find the rarest panels.
  const int starts = driver::CountSoakStarts();
  driver::SoakTally tally;
  for (int seed = 0; seed < (unseen.empty() ? starts : 4 * starts); ++seed) {
    const support::TempFolder folder;
    driver::Soak(seed, 200, folder.Path(), tally);
    std::erase_if(unseen, [&](const std::string& name) { return tally.seen.contains(name); });
  }
  EXPECT_THAT(unseen, testing::IsEmpty());
}

class EnduranceTest : public support::BattleTest {
 protected:
  /// By touch, from the menu and back to it. A battle that is to be lost is cut short in the thick of it.
  void Fight(bool toWin) {
    driver::StartBattle(GetDriver());
    Do("wait 1.2");
    Toughen();
    if (toWin) {
      Do("play 600");
      // The menu makes an effect for each item that flies to the bag, so every win brings as many.
      Medium().currentStageBoxLvList = {1, 2};
    } else {
      Do("play 30");
      Fighter().HP = 1;
      ASSERT_TRUE(WaitUntil(
          [] {
            Fighter().HPDown(1'000, DamageType::Normal);
            return !driver::IsInBattle();
          },
          30));
    }
    driver::ReturnToMenu(GetDriver());
    ASSERT_EQ(Medium().levelWin, toWin);
  }
};

TEST_F(EnduranceTest, FiftyBattlesLeaveNothingBehind) {
  // One stage again and again, because each new road and enemy rightly stays in the cache of assets.
  constexpr int kStage = 8;
  LaunchToMenu({.save = Json{{"stage", kStage}, {"RemoveAds", true}}.dump()});
  const auto fight = [&](int battles) {
    for (int left = battles - 1; left >= 0; --left) {
      Record().stage = kStage;
      Fight(/*toWin=*/left % 3 != 1);
    }
    Record().BagItems = {};
    Do({"wait 10", "log"});
  };

  fight(2);
  const Json counts = State()["counts"];
  const std::size_t bytes = BytesInUse();
  fight(48);
  EXPECT_EQ(State()["counts"], counts);
  // Lists keep the room that the most crowded moment needed, and a rare drop may be seen for the first time.
  constexpr std::size_t kSlack = 256 * 1024;
  EXPECT_LE(BytesInUse(), bytes + kSlack);
}

TEST_F(EnduranceTest, StageOneThousandPlays) {
  LaunchToMenu({.save = R"({"stage": 1000, "EquipItems": [{"Tp": 1, "Id": 4, "Level": 20000}]})"});
  driver::ReturnToMenu(GetDriver());
  driver::StartBattle(GetDriver());
  ASSERT_TRUE(WaitUntil([] { return !Waves().LiveEnemys.empty(); }, 60));
  const Json battle = State()["battle"];
  EXPECT_EQ(battle["stage"], 1000);
  EXPECT_GT(battle["enemies"][0]["hp"], 0);

  Fighter().HP = Fighter().maxHp = 1'000'000'000;
  const int money = Record().money;
  driver::ReturnToMenu(GetDriver());
  EXPECT_EQ(Record().stage, 1001);
  EXPECT_GT(Record().money, money);
}

}  // namespace
}  // namespace game
