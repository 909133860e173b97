/*
 * Buys from the shelves of the store and checks prices, hauls, limits per day and the panel that
 * opens each box. LastItem is the link between a box and its result, since a drawn item goes to
 * the end of the bag. The tests on drawing compare that item with the panel's texts, with a copy
 * of the random generator and with the odds on display. The last test reads the countdown to
 * midnight at chosen seconds.
 */
#include <set>

#include "core/manager/Rewards.h"
#include "engine/base/Random.h"
#include "engine/scene/Time.h"
#include "menus/DailyTest.h"

namespace game {
namespace {

using testing::ElementsAre;

class StoreTest : public support::DailyTest {
 protected:
  StoreTest() : DailyTest("_tog_Store", "UIStorePanel") {}

  static const BagItem& LastItem() { return *Record().BagItems.back(); }
  /// Taps a button of the box panel once the box is open.
  void AfterTheBoxTap(const std::string& button) {
    // The box needs this long to open before its buttons take effect.
    Do("wait 1.3");
    Do("tap UIOpenboxPanel/" + button);
  }
};

TEST_F(StoreTest, TheFreeBoxAndTheDailyPackComeOnceADay) {
  Visit();
  for (const int tomorrow : {2, 3, 9}) {
    EXPECT_FALSE(Sees(In("btn_buyNBoxAD")));
    Tap("btn_buyNBox");
    EXPECT_EQ(Gained(), (Haul{{"boxes", 1}}));
    Tap("btn_buytimelimit");
    // Try reports whether the step could be done. The pack has left the shelf after one purchase,
    // so a second tap must find no button.
    EXPECT_FALSE(Try("tap btn_buytimelimit"));
    EXPECT_EQ(Gained(), (Haul{{"coins", 80000}, {"gems", 8000}}));
    EXPECT_FALSE(Sees(In("btn_buyNBox")));

    // This relaunch keeps the date that the record holds, so neither the free box nor the pack may
    // return. Only the jump to the next date brings them back.
    ComeBackOn(Record().lastRefeshDayRewardDate.day);
    EXPECT_TRUE(Sees(In("btn_buyNBoxAD")));
    EXPECT_FALSE(Sees(In("btn_buyNBox")) || Sees(In("go_timelimitPart")));
    ComeBackOn(tomorrow);
  }
}

TEST_F(StoreTest, AFurtherNormalBoxTakesAWholeVideo) {
  Visit();
  Tap("btn_buyNBox");
  Gained();
  Tap("btn_buyNBoxAD");
  SkipVideo();
  EXPECT_EQ(Gained(), Haul{});
  Tap("btn_buyNBoxAD");
  WatchVideo();
  EXPECT_EQ(Gained(), (Haul{{"boxes", 1}}));
}

TEST_F(StoreTest, EveryPackGivesWhatItShows) {
  Visit();
  // The shelves close up over the daily pack, which brings the last of them into view.
  Tap("btn_buytimelimit");
  Do("wait 0.4");
  Gained();
  const std::tuple<std::string, std::string, int> packs[] = {
      {"btn_buygold1", "gems", 600},      {"btn_buygold2", "gems", 3500},    {"btn_buygold3", "gems", 14000},
      {"btn_buygold4", "gems", 30000},    {"btn_buymoney1", "coins", 6000},  {"btn_buymoney2", "coins", 35000},
      {"btn_buymoney3", "coins", 140000}, {"btn_buymoney4", "coins", 300000}};
  for (const auto& [button, kind, amount] : packs) {
    EXPECT_EQ(TextOf(In(button + "/Amount")), std::to_string(amount));
    Tap(button);
    EXPECT_EQ(Gained(), (Haul{{kind, amount}})) << button;
  }
}

TEST_F(StoreTest, EachSuperBoxCostsItsPriceUntilTheGoldRunsOut) {
  Visit(R"({"gold": 600})");
  Tap("btn_buySBox");
  EXPECT_EQ(Record().gold, 300);
  // Each box costs 300, so 600 pays for two. The third tap must be refused, with the second box's
  // item still on the panel and a net change of -600.
  AfterTheBoxTap("btn_buyagain");
  EXPECT_EQ(Record().gold, 0);
  AfterTheBoxTap("btn_buyagain");
  Do("wait 0.4");
  EXPECT_TRUE(SeesNotice(public_text::kNotEnoughGold));
  EXPECT_EQ(TextOf("UIOpenboxPanel/text_order"), std::to_string(LastItem().Level));
  EXPECT_EQ(Gained(), (Haul{{"gems", -600}, {"super boxes", 2}}));

  // From 0 gold this is one short of the price of 300, which tests the limit from below.
  Medium().AddGold(299);
  // Gives the earlier notice time to go, so that the check below sees a new one.
  Do("wait 2");
  Tap("btn_buySBox");
  Do("wait 0.4");
  EXPECT_TRUE(SeesNotice(public_text::kNotEnoughGold));
  EXPECT_EQ(Gained(), (Haul{{"gems", 299}}));
}

TEST_F(StoreTest, RewardBoxesOpenInARowForNothingAndCannotBeHurried) {
  Visit(R"({"gold": 900})");
  Tap("btn_buySBox");
  // Clears the bought box out of the way, so that the counts and sounds that follow belong to the
  // granted boxes alone.
  Gained();
  Log();

  GrantReward(RewardEnum::SBox, 2);
  // The first of the two boxes puts its item into the bag as soon as it is granted, while the
  // second waits its turn. The size must therefore stay the same if the early tap on btn_get does
  // nothing.
  const std::size_t withFirst = Record().BagItems.size();
  Do({"wait 1", "tap UIOpenboxPanel/btn_get"});
  EXPECT_EQ(Record().BagItems.size(), withFirst);
  // One shake, one burst and one click: the second box has not begun.
  EXPECT_THAT(LogNames("sound"), ElementsAre("Shake", "宝箱炸裂", "click"));
  EXPECT_FALSE(Sees("btn_buyagain"));
  EXPECT_EQ(Gained(), (Haul{{"super boxes", 2}}));
  EXPECT_EQ(TopPanel(), "UIStorePanel");
}

TEST_F(StoreTest, ABoxShowsTheItemThatItGave) {
  Visit();
  std::set<eItemType> kinds;
  std::set<int> levels;
  constexpr int kBoxes = 60;
  GrantReward(RewardEnum::NBox, kBoxes);
  for (int box = 0; box < kBoxes; ++box) {
    Do("wait 1.3");
    // The queued boxes fill the bag one at a time, so after the wait the last item belongs to the
    // box on the screen. Reading it after btn_get could already name the next box.
    const WeaponData& row = Tables().TryGetWeaponData(LastItem().Id);
    EXPECT_EQ(TextOf("UIOpenboxPanel/text_title"), row.Name);
    EXPECT_EQ(TextOf("UIOpenboxPanel/text_order"), std::to_string(LastItem().Level));
    // An item has only one of the three.
    EXPECT_EQ(TextOf("UIOpenboxPanel/text_damage"), std::to_string(row.Damage + row.Defence + row.Hp));
    kinds.insert(LastItem().Tp);
    levels.insert(LastItem().Level);
    Do("tap UIOpenboxPanel/btn_get");
  }
  // Sixty draws are expected to bring up all four kinds and each level from 3 to 7.
  EXPECT_EQ(kinds.size(), 4);
  EXPECT_THAT(levels, ElementsAre(3, 4, 5, 6, 7));
}

TEST_F(StoreTest, ANormalBoxDrawsItsLevelFirstAndASuperBoxItsItem) {
  Visit();
  for (int box = 0; box < 12; ++box) {
    const bool normal = box % 2 == 0;
    // The copy is taken before the grant and has the same state as the game's generator. Drawing
    // from it foretells the box's numbers without using up any of the game's own.
    engine::Random next = engine::Chance();
    GrantReward(normal ? RewardEnum::NBox : RewardEnum::SBox, 1);
    // The upper end is left out, so the draw gives a level from 3 to 7. For a super box this draw
    // only moves the copy past the choice of item.
    const int firstDraw = next.Range(3, 8);
    if (normal) {
      EXPECT_EQ(LastItem().Level, firstDraw) << box;
    } else {
      // The super box's first draw picks its item; its level is the draw after that.
      EXPECT_EQ(LastItem().Level, next.Range(3, 8)) << box;
    }
    Gained();
  }
}

TEST_F(StoreTest, TheOddsShownAreThoseThatTheBoxesAreDrawnBy) {
  // Maps each line of the odds panel to the item ids it sums up. An id under the wrong line would
  // shift two sums at once.
  const std::map<std::string, std::set<int>> itemsOfLine = {{"CommonGuns", {1, 2, 4, 5}}, {"RareGuns", {3, 6, 7, 8}},
                                                            {"LegendaryGuns", {9, 10}},   {"Helmets", {11, 12}},
                                                            {"Armors", {13, 14}},         {"Drones", {15, 16}}};
  constexpr int kDraws = 5000;
  Visit();
  for (const auto& [box, button] : {std::pair{RewardEnum::NBox, "btn_ProbAd"}, {RewardEnum::SBox, "btn_ProbGold"}}) {
    std::map<int, double> percent;
    for (int draw = 0; draw < kDraws; ++draw) {
      GrantReward(box, 1);
      // Each of the 5000 draws adds 0.02, so the sums are percentages like those on the panel.
      percent[LastItem().Id] += 100.0 / kDraws;
      // Panel and item are removed after each draw, or 5000 opened boxes would pile up and the
      // next grant would have to wait behind an open one.
      Manager_UI::Instance()->PopPanel(UIPanelType::UIOpenboxPanel);
      Record().BagItems.pop_back();
    }
    Tap(button);
    for (const auto& [line, items] : itemsOfLine) {
      double drawn = 0;
      for (const int id : items) drawn += percent[id];
      // At 5000 draws the standard deviation of a share is at most about 0.7 points, so a
      // tolerance of 2 leaves room for chance but not for a wrong table.
      EXPECT_NEAR(std::stod(TextOf(In(line + "/Chance"))), drawn, 2) << button << " " << line;
    }
    Tap(std::string(button) + "_close");
  }
}

TEST_F(StoreTest, TheCountdownRunsToMidnightAndOnIntoTheNextDay) {
  // Leaves the store and comes back at an exact second, so the countdown starts from a known time.
  // ASSERT_TRUE returns from the function it stands in, so this lambda must return nothing, and a
  // failure ends only the lambda.
  const auto enterAt = [&](int minute, int second) {
    Do("tap _tog_Stage");
    ASSERT_TRUE(GetDriver().WaitUntil(
        [&] { return Time::Local().Minute() == minute && Time::Local().Second() == second; }, 70));
    Do("tap _tog_Store");
    Do("until UIStorePanel 1");
  };
  const auto after = [&](double seconds) {
    Do(fmt::format("wait {}", seconds));
    return TextOf(In("text_timelimit"));
  };
  Visit("{}", "2027-03-01T23:57:50");
  enterAt(58, 0);
  // Minutes count up to 59 and seconds to 60, so 23:58:00 leaves 59 - 58 = 1 minute and 60 - 0 =
  // 60 seconds.
  EXPECT_EQ(after(0.5), "0H1min60s");
  EXPECT_EQ(after(1), "0H1min59s");
  enterAt(58, 30);
  // Entered at 23:58:30, the panel stands at 23:59:01 after 31.5 seconds. Another 59 reach
  // midnight with the count at zero, and one second later it runs from the top again.
  EXPECT_EQ(after(31.5), "0H0min59s");
  EXPECT_EQ(after(59), "0H0min0s");
  EXPECT_EQ(after(1), "23H59min59s");
}

}  // namespace
}  // namespace game
