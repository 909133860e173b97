/*
 * Draws talents on the skill panel and checks price, charge, texts and the levels in the record.
 * TalentCandidates is tested alone first, because it decides which talents a draw can reach. The
 * other tests set up money and levels through OpenWith, tap btn_Upgrade and look at moments during
 * and after the draw, since the charge comes at its end and not at the tap.
 */
#include <numeric>

#include "core/manager/Manager_Medium.h"
#include "menus/talents/UI_TalentPanel.h"
#include "support/GameTest.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;

class TalentTest : public support::GameTest {
 protected:
  void OpenWith(const std::string& save) {
    LaunchToMenu({.save = save});
    Do({"tap _tog_Skill", "wait 0.3"});
    Log();
  }
  static int LevelsInAll() { return std::reduce(Record().talentLvList.begin(), Record().talentLvList.end()); }
};

TEST(TalentCandidates, AreThoseBelowTheCapAndCloseToTheLowest) {
  // The lowest level is 1, and 3 is within two of it while 4 is not, which leaves indices 0, 2 and
  // 8.
  EXPECT_THAT(TalentCandidates({3, 4, 1, 9, 9, 9, 9, 9, 2}), ElementsAre(0, 2, 8));
  EXPECT_THAT(TalentCandidates({20, 20, 20, 19, 20, 20, 20, 20, 20}), ElementsAre(3));
  EXPECT_THAT(TalentCandidates(std::vector(9, 20)), testing::IsEmpty());
}

TEST_F(TalentTest, ADrawUnlocksATalentAndRaisesThePrice) {
  // Talent 3 is three levels behind all the others, so it is the only candidate and the result is
  // certain.
  OpenWith(R"({"money": 150, "talentLvList": [3, 3, 3, 0, 3, 3, 3, 3, 3]})");
  EXPECT_EQ(TextOf("text_upgrademoney"), "150");
  EXPECT_FALSE(Sees("Talent3/Description"));
  EXPECT_FALSE(Sees("Talent3/Plate"));

  Do({"tap btn_Upgrade", "wait 0.4", "tap btn_Upgrade", "wait 0.4"});
  // The draw is still running after 0.8 seconds, and nothing has been charged. The second tap must
  // not start another draw.
  EXPECT_EQ(Record().money, 150);
  Do("wait 0.5");
  EXPECT_EQ(std::ranges::count(LogNames("sound"), "嘀嘀嘀"), 10);
  EXPECT_EQ(Record().money, 0);
  EXPECT_EQ(TextOf("Talent3/Level"), "LV.1");
  EXPECT_TRUE(Sees("Talent3/Plate"));
  EXPECT_EQ(TextOf("text_upgrademoney"), "156");
  EXPECT_EQ(TextOf("text_uptalentDes"), "Gun damage：");
  EXPECT_FALSE(Sees("text_nextnum"));
  Do("wait 0.7");
  EXPECT_EQ(TextOf("text_lastnum"), "0%");
  EXPECT_EQ(TextOf("text_nextnum"), "6%");

  Do({"wait 1.3", "tap btn_Upgrade", "wait 2"});
  EXPECT_THAT(LogNames("event"), testing::IsEmpty());
  // The money is gone, so the last tap draws nothing: eight talents at 3 and one at 1 make 25.
  EXPECT_EQ(LevelsInAll(), 25);
}

TEST_F(TalentTest, AHalfInThePriceGoesToTheEvenNeighbour) {
  PatchAsset("ScriptsObj/Configuration.json", R"({"TalentBasePrice": 3, "TalentPriceAdd": 1.5})");
  OpenWith("{}");
  // Each price is 1.5 times the last, rounded with ties to even: 3 gives 4.5 and so 4, then 6,
  // then 9, and 13.5 becomes 14.
  for (const int price : {4, 6, 9, 14}) {
    Do({"tap btn_Upgrade", "wait 3.3"});
    EXPECT_EQ(Record().lastTalentPrice, price);
  }
}

TEST_F(TalentTest, NothingIsChargedWhenAllAreAtTheirPeak) {
  OpenWith(R"({"money": 500, "talentLvList": [20, 20, 20, 20, 20, 20, 20, 20, 20]})");
  Do({"tap btn_Upgrade", "wait 2"});
  // The event is logged for the tap itself, even though no talent can rise.
  EXPECT_THAT(LogNames("event"), Contains("天赋升级"));
  EXPECT_EQ(Record().money, 500);
  EXPECT_EQ(LevelsInAll(), 180);
}

TEST_F(TalentTest, ADrawNeverTakesMoneyThatWasSpentMeanwhile) {
  OpenWith(R"({"money": 200})");
  Do({"tap btn_Upgrade", "wait 0.3", "tap _tog_Stage"});
  // Leaves 100 in the middle of a draw that costs 150. The draw must be dropped whole, with
  // neither a charge nor a level.
  Medium().AddMoney(-100);
  Do("wait 2");
  EXPECT_EQ(Record().money, 100);
  EXPECT_EQ(LevelsInAll(), 0);

  Medium().AddMoney(100);
  // With 200 again the draw is affordable, and it must finish although its panel has been left:
  // 150 is charged and one level gained.
  Do({"tap _tog_Skill", "wait 0.3", "tap btn_Upgrade", "wait 0.3", "tap _tog_Stage", "wait 3"});
  EXPECT_EQ(Record().money, 50);
  EXPECT_EQ(LevelsInAll(), 1);
}

}  // namespace
}  // namespace game
