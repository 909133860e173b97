/*
 * Claims two gifts by tapping their panels and compares what the player gained with the prize.
 * NewPlayerGiftTest follows a gift paid in two parts, 300 gems at once and 1000 on a later day, so
 * its steps depend on the simulated clock. SuperGiftTest takes a gift that is paid in one go and
 * then loses its button.
 */
#include "engine/ui/Pointer.h"
#include "menus/DailyTest.h"

namespace game {
namespace {

using testing::ElementsAre;

class NewPlayerGiftTest : public support::DailyTest {
 protected:
  NewPlayerGiftTest() : DailyTest("Btn_newplayergift", "UINewPlayerGiftPanel") {}

  /// The second tap falls on the window as it closes.
  Haul ClaimTwice() {
    Log();
    Tap("btn_get");
    Tap("btn_get");
    return Gained();
  }
  void ExpectToWait() {
    EXPECT_TRUE(Shows("btn_get", "ui/button_grey"));
    EXPECT_EQ(ClaimTwice(), Haul{});
    Do("wait 0.4");
    EXPECT_TRUE(SeesNotice(public_text::kNothingToTake));
  }
};

TEST_F(NewPlayerGiftTest, GivesOnePartAtOnceAndTheOtherOnALaterDay) {
  Visit("{}", "2027-03-05T10:00:00");
  EXPECT_EQ(TextOf(In("text_goldnum")), "x300");
  EXPECT_FALSE(Sees(In("text_timedown")));
  EXPECT_EQ(ClaimTwice(), (Haul{{"gems", 300}}));
  EXPECT_THAT(LogNames("event"), ElementsAre("新手礼包第一天"));

  Open();
  EXPECT_EQ(TextOf(In("text_goldnum")), "x1000");
  EXPECT_EQ(TextOf(In("text_timedown")), "13H60min to go");
  ExpectToWait();
  // The first part was taken on the 5th, so a return on day 4 must not open the second.
  ComeBackOn(4);
  ExpectToWait();

  // An earlier day of a later month.
  Relaunch("2027-04-01T10:00:00");
  Do("until UIMainPanel 5");
  Open();
  EXPECT_FALSE(Sees(In("text_timedown")));
  EXPECT_EQ(ClaimTwice(), (Haul{{"gems", 1000}}));
  EXPECT_THAT(LogNames("event"), ElementsAre("新手礼包第二天"));
  EXPECT_FALSE(Sees("Btn_newplayergift"));
}

TEST_F(NewPlayerGiftTest, TheCountdownKeepsItsPaceAndOpensTheSecondPart) {
  Visit("{}", "2027-03-01T23:58:00");
  Tap("btn_get");
  Open();
  // Closing and reopening the panel must not make the countdown run faster, which the minute-long
  // waits below would show.
  Tap("btn_back");
  Open();
  EXPECT_EQ(TextOf(In("text_timedown")), "0H2min to go");
  Do("wait 60");
  EXPECT_EQ(TextOf(In("text_timedown")), "0H1min to go");
  // This wait ends two minutes after 23:58, yet the gift is still refused; it has to open within
  // the next minute.
  Do("wait 60");
  ExpectToWait();
  Do("wait 60");
  EXPECT_TRUE(Shows("btn_get", "ui/button_red"));
  EXPECT_EQ(ClaimTwice(), (Haul{{"gems", 1000}}));
}

class SuperGiftTest : public support::DailyTest {
 protected:
  SuperGiftTest() : DailyTest("Btn_SuperGift", "UISuperGiftPanel") {}
};

TEST_F(SuperGiftTest, WaitsUntilItIsTakenAndIsTakenOnce) {
  Visit();
  Tap("btn_Close");
  EXPECT_FALSE(Record().RemoveAds);

  Open();
  Medium().boxAgainPrice = 300;
  Tap("btn_Buy");
  // The panel is gone by now, so the click is sent straight to the button, and the haul must still
  // hold one prize.
  Pointer::Current().SendClick(At("btn_Buy"));
  EXPECT_EQ(Gained(), (Haul{{"gems", 1000}, {"super boxes", 1}}));
  EXPECT_TRUE(Record().RemoveAds);
  EXPECT_EQ(TopPanel(), "UIMainPanel");
  EXPECT_FALSE(Sees("Btn_SuperGift"));
}

}  // namespace
}  // namespace game
