/*
 * Signs in through the panel's buttons and compares the cells on screen, the haul received and the
 * saved record. A prize is read from its cell before the tap and held against what Gained reports
 * afterwards. ExpectNextDay checks the marker and the ticks together, so tests call it before and
 * after a claim.
 */
#include "menus/DailyTest.h"

namespace game {
namespace {

class SigninTest : public support::DailyTest {
 protected:
  SigninTest() : DailyTest("Btn_signin", "UISigninPanel") {}

  static std::string Cell(int day) { return fmt::format("go_signinOne[{}]", day - 1); }
  /// The days before `next` are ticked off, and `next` is marked.
  void ExpectNextDay(int next) {
    EXPECT_EQ(Marked("go_signinOne"), Cell(next));
    for (int day = 1; day <= kSignDayCount; ++day) EXPECT_EQ(Sees(In(Cell(day) + "/Taken")), day < next) << day;
  }
};

TEST_F(SigninTest, PaysEachOfTheNineDaysAndStartsOverWhateverDaysAreMissed) {
  Visit();
  int day = 1;
  // Ten visits cover days 1 to 9 and then day 1 again. The jumps from the 3rd to the 11th and from
  // the 14th to the 20th skip dates, yet the day still moves on by one.
  for (const int nextVisit : {2, 3, 11, 12, 13, 14, 20, 21, 22, 23}) {
    SCOPED_TRACE(day);
    ExpectNextDay(day);
    EXPECT_EQ(TextOf(In(Cell(day))), fmt::format("Day {}", day));
    EXPECT_TRUE(Shows("btn_signin", "ui/button_red") && Shows("btn_double", "ui/button_orange"));
    const Haul shown = PrizeOn(Cell(day));
    EXPECT_EQ(shown.begin()->second, Tables().TryGetSigninData(day)->Num);
    Tap("btn_signin");
    EXPECT_EQ(Gained(), shown);
    day = day == 9 ? 1 : day + 1;
    ExpectNextDay(day);
    ComeBackOn(nextVisit);
  }
}

TEST_F(SigninTest, OpensOnceADateAndAgainJustAfterMidnight) {
  // The waits in the loop take 10.8 seconds, which stays before midnight; the later wait of 30
  // carries the clock past it.
  Visit("{}", "2027-03-01T23:59:30");
  Tap("btn_signin");
  Gained();
  Tap("btn_back");
  Open();
  for (const char* button : {"btn_signin", "btn_double"}) {
    EXPECT_TRUE(Shows(button, "ui/button_grey"));
    Tap(button);
    Do("wait 0.4");
    EXPECT_TRUE(SeesNotice(public_text::kAlreadySigned));
    Do("wait 5");
  }
  EXPECT_EQ(Gained(), Haul{});

  Tap("btn_back");
  Do("wait 30");
  Open();
  Tap("btn_signin");
  EXPECT_EQ(Gained(), PrizeOn(Cell(2)));
}

TEST_F(SigninTest, AWatchedVideoDoublesThePrizeOnceAndASkippedOneLeavesTheDayOpen) {
  for (const int day : {1, 3}) {
    // lastSignDay names the day on offer, so 3 ticks off days 1 and 2 and marks day 3.
    Visit(fmt::format(R"({{"lastSignDay": {}}})", day));
    Haul doubled = PrizeOn(Cell(day));
    doubled.begin()->second *= 2;
    Tap("btn_double");
    SkipVideo();
    EXPECT_EQ(Gained(), Haul{});
    ExpectNextDay(day);

    Tap("btn_double");
    WatchVideo();
    EXPECT_EQ(Gained(), doubled);

    EventCenter::Broadcast(eEventTypeEnum::DoubleSingIn);
    EXPECT_EQ(Gained(), Haul{});
    ExpectNextDay(day + 1);
  }
}

TEST_F(SigninTest, ADayWithoutARowIsSpentAndOfferedAgain) {
  Visit();
  Medium().data->DataDic_SigninReward.erase(1);
  Tap("btn_signin");
  EXPECT_EQ(Gained(), Haul{});
  // Without a row the day stays at 1, but today's date is stored, so this date's sign-in is used
  // up.
  EXPECT_EQ(Record().lastSignDay, 1);
  EXPECT_EQ(Record().lastSignDate, LastDate::Today());
}

}  // namespace
}  // namespace game
