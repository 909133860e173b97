/*
 * Plays a game of sixteen cards in which a light runs from card to card and the one it stops on
 * pays a multiple of the stake, in gems or coins. Most checks compare the player's purse before
 * and after a draw, so a gain is the prize less the stake. FixRates has to come before Visit
 * wherever a test needs exact amounts.
 */
#include <climits>

#include "menus/DailyTest.h"

namespace game {
namespace {

class LuckyCardsTest : public support::DailyTest {
 protected:
  LuckyCardsTest() : DailyTest("Btn_random", "UIRandomPanel") {}

  /// Each stake level pays exactly its rate: [gems, coins].
  void FixRates(std::initializer_list<std::pair<double, double>> levels) {
    support::Json rows;
    for (const auto& [gold, money] : levels) {
      // With equal minimum and maximum the draw leaves nothing to chance, and the rows are in
      // order of stake level.
      rows.push_back({{"Times", 1},
                      {"Rate_Gold_min", gold},
                      {"Rate_Gold_max", gold},
                      {"Rate_Money_min", money},
                      {"Rate_Money_max", money}});
    }
    PatchAsset("Data.json", support::Json{{"luckyCardDatas", rows}}.dump());
  }
  std::string Stake() { return TextOf(In("text_stake")); }
  // The base stake is 10, so five taps make it 10 x 2^5 = 320.
  void Double(int times) {
    for (int i = 0; i < times; ++i) Tap("btn_hight");
  }
  /// Answers the card that won.
  std::string Draw() {
    Tap("btn_start");
    Do("wait 4.5");
    return Marked("go_rewardOne");
  }
  /// Draws, and answers each rise of the player's coins.
  std::vector<int> CoinPayments() {
    Tap("btn_start");
    std::vector<int> payments;
    for (int frame = 0; frame < 8 * driver::Driver::kFramesPerSecond; ++frame) {
      // The stake has to be taken by the time the tap returns, or it would show up here as a
      // negative payment.
      const int before = Record().money;
      GetDriver().Frame();
      if (Record().money != before) payments.push_back(Record().money - before);
    }
    return payments;
  }
};

TEST_F(LuckyCardsTest, TheFirstDrawForGemsEachDayIsFreeAtTheBaseStake) {
  Visit();
  for (const int nextVisit : {2, 3}) {
    // A stake that was raised for coins does not carry over to the free draw.
    for (const char* button : {"btn_moneymode", "btn_hight", "btn_goldmode", "btn_hight"}) Tap(button);
    EXPECT_EQ(Stake(), "0");
    EXPECT_TRUE(Shows("btn_start", "ui/button_green") && Shows("btn_hight", "ui/button_grey"));
    const std::string card = Draw();
    EXPECT_EQ(Gained(), PrizeOn(card));
    EXPECT_EQ(Stake(), "10");
    EXPECT_TRUE(Shows("btn_start", "ui/button_red") && Shows("btn_hight", "ui/button_red"));
    ComeBackOn(nextVisit);
  }
}

TEST_F(LuckyCardsTest, PaysTheCardItStopsOnAndThenShowsTheOthers) {
  Visit(R"({"money": 9000})");
  Tap("btn_moneymode");
  Double(5);
  std::ptrdiff_t hops = 0;
  for (int draw = 0; draw < 4; ++draw) {
    Log();
    const std::string card = Draw();
    hops += std::ranges::count(LogNames("sound"), "嘀嘀嘀");
    // The light sounds once for each card it enters and starts on index 0, so after 20 hops in all
    // it stands on (20 - 1) % 16 = 3.
    EXPECT_EQ(card, fmt::format("go_rewardOne[{}]", (hops - 1) % 16)) << "each draw goes on from the last";
    EXPECT_EQ(Gained()["coins"] + 320, PrizeOn(card)["coins"]);
    EXPECT_FALSE(Sees(In("Cover")));
  }
  Tap("btn_low");
  EXPECT_TRUE(Sees(In("go_rewardOne[15]/Cover")));
  EXPECT_EQ(TextOf(In("go_rewardOne[15]")), "x16");
}

TEST_F(LuckyCardsTest, EachStakeLevelAndCurrencyHasItsRates) {
  FixRates({{2, 3}, {4, 5}});
  Visit(R"({"money": 1000, "gold": 1000})");
  Draw();
  Gained();
  // The first tap finds the stake at its base of 10 and leaves it there: 10 x 2 - 10. The next two
  // raise it to 20 and 40, and 40 has no row of its own, so it uses the last one: 40 x 4 - 40.
  const std::tuple<const char*, const char*, int> steps[] = {
      {"btn_low", "gems", 20 - 10},         {"btn_hight", "gems", 80 - 20}, {"btn_hight", "gems", 160 - 40},
      {"btn_moneymode", "coins", 200 - 40}, {"btn_low", "coins", 100 - 20}, {"btn_low", "coins", 30 - 10}};
  for (const auto& [button, currency, profit] : steps) {
    Tap(button);
    Draw();
    EXPECT_EQ(Gained(), (Haul{{currency, profit}}));
  }
}

TEST_F(LuckyCardsTest, AStakeThatThePlayerCannotPayIsRefused) {
  FixRates({{0.9, 1}});
  Visit(R"({"money": 9})");
  // The free draw pays 10 x 0.9 = 9 gems, one short of the stake, as are the 9 coins in the save.
  Draw();
  Gained();
  for (const auto& [mode, notice] :
       {std::pair{"btn_goldmode", public_text::kNotEnoughGold}, {"btn_moneymode", public_text::kNotEnoughMoney}}) {
    Tap(mode);
    Tap("btn_start");
    Do("wait 0.4");
    EXPECT_TRUE(SeesNotice(notice));
    Do("wait 4");
    EXPECT_EQ(Gained(), Haul{});
  }
}

TEST_F(LuckyCardsTest, NothingChangesDuringADraw) {
  FixRates({{1, 3}});
  Visit(R"({"money": 100})");
  // After the first start the other taps must do nothing. One draw for coins at the base stake
  // gives 10 x 3 - 10 = 20.
  for (const char* button : {"btn_moneymode", "btn_start", "btn_start", "btn_hight", "btn_goldmode", "btn_back"}) {
    Tap(button);
  }
  Do("wait 5");
  EXPECT_EQ(Gained(), (Haul{{"coins", 20}}));
  EXPECT_EQ(TopPanel(), "UIRandomPanel");
}

TEST_F(LuckyCardsTest, BigPrizesComeInInstalments) {
  FixRates({{1, 100}, {1, 175}});
  Visit(R"({"money": 100})");
  Tap("btn_moneymode");
  EXPECT_THAT(CoinPayments(), testing::ElementsAre(1000));
  Double(1);
  // 20 x 175 = 3500 is paid as three thousands and the rest.
  EXPECT_THAT(CoinPayments(), testing::ElementsAre(1000, 1000, 1000, 500));
}

TEST_F(LuckyCardsTest, ThePrizeOfTheHighestStakeSaturatesAndIsPaidInAHundredPayments) {
  FixRates({{1, 1.8}});
  Visit(R"({"money": 1342177280})");
  Tap("btn_moneymode");
  // 27 taps reach 10 x 2^27 = 1342177280; the next doubling would not fit in an int, so the last
  // three change nothing.
  Double(30);
  EXPECT_EQ(Stake(), "1342177280");
  const std::vector<int> payments = CoinPayments();
  ASSERT_EQ(payments.size(), 100);
  // 1342177280 x 1.8 is more than INT_MAX, so the prize is cut to that. 99 payments of 1000 go
  // first and the last one carries all the rest. The stake had emptied the purse, so the sum fits
  // exactly.
  EXPECT_EQ(payments.back(), INT_MAX - 99'000);
  EXPECT_EQ(Record().money, INT_MAX);
  Tap("btn_back");
  EXPECT_EQ(TopPanel(), "UIMainPanel");
}

}  // namespace
}  // namespace game
