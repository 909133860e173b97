/*
 * Spins the prize wheel and checks that what it pays is what lies under the pointer. The prizes
 * are read before a spin, because the slot that wins is filled anew afterwards.
 * SlotNearestThePointer finds the winner from positions on the screen, so picture and payment are
 * checked against each other. The other tests cover the free spin of the day, growing refills,
 * prizes that pay nothing and buttons pressed at the wrong time.
 */
#include <set>

#include "core/framework/UI_EventListener.h"
#include "menus/DailyTest.h"

namespace game {
namespace {

class WheelTest : public support::DailyTest {
 protected:
  WheelTest() : DailyTest("Btn_dial", "UIDialPanel") {}

  static std::string Slot(int index) { return fmt::format("Prize{}", index); }
  /// By where things are on the screen, not by the wheel's angle.
  int SlotNearestThePointer() const {
    const auto distance = [&](int slot) { return glm::distance(At(Slot(slot))->Position(), At("Needle")->Position()); };
    return std::ranges::min({0, 1, 2, 3, 4, 5}, {}, distance);
  }
  void Spin() {
    // Read before the tap, because the free spin is used up by it and the button has changed by
    // the time the video is due.
    const bool free = Sees(In("btn_start"));
    Tap(free ? "btn_start" : "btn_startAD");
    if (!free) WatchVideo();
    Do("wait 1.5");
  }
};

TEST_F(WheelTest, PaysThePrizeUnderThePointerForEverySlot) {
  Visit();
  std::set<int> slotsWon;
  std::set<std::string> kindsWon;
  // Spins are random, so the loop runs until all six slots and three kinds of prize have come up,
  // with 60 spins as the limit.
  for (int spin = 0; spin < 60 && (slotsWon.size() < 6 || kindsWon.size() < 3); ++spin) {
    std::vector<Haul> shown;
    for (int slot = 0; slot < 6; ++slot) shown.push_back(PrizeOn(Slot(slot)));
    Spin();
    const Haul gained = Gained();
    const int won = SlotNearestThePointer();
    ASSERT_EQ(gained, shown[won]) << "slot " << won;
    for (int slot = 0; slot < 6; ++slot) {
      EXPECT_TRUE(slot == won || PrizeOn(Slot(slot)) == shown[slot]) << "only the slot that was won is refilled";
      // The prizes must stay upright however far the wheel has turned, so each one's up direction
      // is checked on the screen.
      EXPECT_NEAR(At(Slot(slot))->Up().y, 1, 1e-4);
    }
    slotsWon.insert(won);
    kindsWon.insert(gained.begin()->first);
  }
  EXPECT_EQ(slotsWon.size(), 6);
  EXPECT_EQ(kindsWon.size(), 3);
}

TEST_F(WheelTest, OneSpinADayIsFreeAndRefillsGrowUntilTheNextDay) {
  // A single row with equal limits takes chance out of the amounts: each slot starts at 100, and
  // the spins of a day refill with 107, 114 and 121, one Coe more each time.
  PatchAsset("Data.json", R"({"dialDatas": [{"ID": 1, "Type": "Money", "MinNum": 100, "MaxNum": 100, "Coe": 7}]})");
  Visit();
  for (const int nextVisit : {2, 3}) {
    // On the second pass this also shows that the new day has reset the grown prizes to 100.
    EXPECT_THAT(Record().dialRewardNums, testing::Each(100));
    EXPECT_FALSE(Sees(In("btn_startAD")));
    for (const int refill : {107, 114, 121}) {
      Spin();
      EXPECT_EQ(PrizeOn(Slot(SlotNearestThePointer())), (Haul{{"coins", refill}}));
      EXPECT_FALSE(Sees(In("btn_start")));
    }
    Gained();
    Tap("btn_startAD");
    SkipVideo();
    EXPECT_EQ(Gained(), Haul{});

    // One less than the next visit is today's date, so this relaunch must not reset the day.
    ComeBackOn(nextVisit - 1);
    EXPECT_FALSE(Sees(In("btn_start"))) << "a relaunch on the same day brings no free spin";
    ComeBackOn(nextVisit);
  }
}

TEST_F(WheelTest, APrizeThatItDoesNotDealInPaysNothingButCountsAsASpin) {
  for (const char* type : {"SBox", "Equipment"}) {
    SCOPED_TRACE(type);
    PatchAsset(
        "Data.json",
        fmt::format(R"({{"dialDatas": [{{"ID": 1, "Type": "{}", "MinNum": 1, "MaxNum": 1, "Coe": 0}}]}})", type));
    Visit();
    Tap("btn_start");
    // The spin is counted although it pays nothing, so the counter tells when it is over.
    ASSERT_TRUE(GetDriver().WaitUntil([] { return Record().dialNum == 1; }, 5));
    EXPECT_FALSE(Sees(In("Winnings")));
    EXPECT_EQ(Gained(), Haul{});
  }
}

TEST_F(WheelTest, IgnoresItsButtonsWhileItTurnsAndWhileItCloses) {
  Visit();
  Tap("btn_back");
  // The shrinking button is too hard to hit with the driver's finger.
  UI_EventListener::GET(At("btn_start"))->OnClick(At("btn_start"));
  Open();
  EXPECT_FALSE(Record().hasGetFirstFreeDial);

  // The first tap starts the wheel; the second start and the way back come while it turns and must
  // both be ignored, which leaves one spin counted.
  for (const char* button : {"btn_start", "btn_start", "btn_back"}) Tap(button);
  Do("wait 0.3");
  EXPECT_EQ(TopPanel(), "UIDialPanel");
  Do("wait 6");
  EXPECT_EQ(Record().dialNum, 1);
}

}  // namespace
}  // namespace game
