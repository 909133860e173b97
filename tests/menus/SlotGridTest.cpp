/*
 * Draws the cards of the grid one after another and checks that each pays the prize it shows, once
 * a day, with each third draw behind a video. TickedCards reads the taken cards off the screen,
 * and the first test compares that set with the cards on which the marker stopped. The second test
 * covers a skipped video and taps made during a draw.
 */
#include <set>

#include "menus/DailyTest.h"

namespace game {
namespace {

class SlotGridTest : public support::DailyTest {
 protected:
  SlotGridTest() : DailyTest("Btn_ernie", "UIErniePanel") {}

  std::set<std::string> TickedCards() {
    std::set<std::string> ticked;
    for (int i = 0; i < kErnieCardCount; ++i) {
      const std::string card = fmt::format("go_rewardOne[{}]", i);
      if (Sees(In(card + "/Taken"))) ticked.insert(card);
    }
    return ticked;
  }
};

TEST_F(SlotGridTest, PaysEachCardOnceADayWithAVideoForEveryThird) {
  Visit();
  std::set<std::string> won;
  for (int draw = 1; draw <= kErnieCardCount; ++draw) {
    SCOPED_TRACE(draw);
    const bool byVideo = draw % 3 == 0;
    Log();
    Tap(byVideo ? "btn_startAD" : "btn_start");
    if (byVideo) WatchVideo();
    Do("wait 3.2");
    // The card about to be won still counts as left. The sounds must number two to three for each
    // open card, so the last draw, with one card left, allows 2 or 3.
    const int left = kErnieCardCount + 1 - draw;
    EXPECT_THAT(std::ranges::count(LogNames("sound"), "嘀嘀嘀"),
                testing::AllOf(testing::Ge(2 * left), testing::Le(3 * left)));

    const Haul gained = Gained();
    const std::string card = Marked("go_rewardOne");
    EXPECT_EQ(gained, PrizeOn(card));
    EXPECT_TRUE(won.insert(card).second);
    // The relaunch keeps the date, so the ticks must come back from the save.
    if (draw == 8) ComeBackOn(1);
    EXPECT_EQ(TickedCards(), won);
  }

  EXPECT_TRUE(Shows("btn_start", "ui/button_grey"));
  Tap("btn_start");
  Do("wait 0.4");
  EXPECT_TRUE(SeesNotice(public_text::kNothingToTake));
  EventCenter::Broadcast(eEventTypeEnum::ErnieReward);
  Do("wait 3");
  EXPECT_EQ(Gained(), Haul{});

  ComeBackOn(2);
  EXPECT_THAT(TickedCards(), testing::IsEmpty());
  EXPECT_TRUE(Shows("btn_start", "ui/button_red"));
}

TEST_F(SlotGridTest, ASkippedVideoDrawsNothingAndARunningDrawHoldsTheButtons) {
  // With two draws already counted, the next one is the third and needs a video.
  Visit(R"({"ernieNum": 2, "lastRefeshDayRewardDate": {"year": 2027, "month": 3, "day": 1},
            "dialRewardTypes": [0, 0, 0, 0, 0, 0], "dialRewardNums": [1, 1, 1, 1, 1, 1]})");
  Tap("btn_startAD");
  SkipVideo();
  EXPECT_THAT(TickedCards(), testing::IsEmpty());

  Tap("btn_startAD");
  WatchVideo();
  Tap("btn_startAD");
  // This tap and the one before it fall within the running draw: neither may start a second draw
  // or close the panel.
  Tap("btn_back");
  Do("wait 8");
  Gained();
  EXPECT_EQ(TickedCards().size(), 1);
  Tap("btn_back");
  EXPECT_EQ(TopPanel(), "UIMainPanel");
}

}  // namespace
}  // namespace game
