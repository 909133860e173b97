/*
 * Follows the revenue reports sent when the count of shown ads reaches 20, 50 and 100. An amount
 * is the count times a price per ad, looked up by the player's country in a table that the fixture
 * replaces with a single row. Without a country the reports are held back while a lookup is
 * repeated, and they go out once it succeeds. The log hands out just what is new, so each check
 * sees the reports since the one before.
 */
#include "core/manager/Manager_Medium.h"
#include "services/AdManager.h"
#include "services/ServicesTest.h"

namespace {

using namespace game;
using support::Json;
using support::TlsServer;
using testing::ElementsAre;
using testing::IsEmpty;

class AdRevenue : public support::ServicesTest {
 protected:
  AdRevenue() { PatchAsset("ScriptsObj/CPMO.json", R"({"Datas": [{"Upper_country_code": "DE", "Cpmo": 4.5}]})"); }

  // Counts on from what the record holds: after a relaunch at 100, a total of 250 adds 150 more.
  static void CountAdsUpTo(int total) {
    while (Record().AdTimes < total) AdManager::Instance()->AddAdTimes();
  }

  std::vector<double> Amounts() {
    std::vector<double> amounts;
    for (const Json& entry : Log("purchase")) amounts.push_back(entry["params"]["amount"]);
    return amounts;
  }
};

TEST_F(AdRevenue, IsReportedOnceEachAt20And50And100) {
  LaunchToMenu({.save = R"({"Country": "DE"})"});
  // 4.5 is the price of a thousand ads, so 20 ads come to 4.5 / 1000 * 20 = 0.09, and 50 and 100
  // to 0.225 and 0.45.
  for (const auto& [count, amount] : {std::pair{20, 0.09}, {50, 0.225}, {100, 0.45}}) {
    CountAdsUpTo(count - 1);
    EXPECT_THAT(Amounts(), IsEmpty());
    CountAdsUpTo(count);
    EXPECT_THAT(Amounts(), ElementsAre(amount));
  }
  Relaunch();
  // The save remembers which reports went out, so counting far past 100 brings no further one.
  CountAdsUpTo(250);
  EXPECT_THAT(Amounts(), IsEmpty());
  EXPECT_THAT(dataFolder.Read("social.jsonl"),
              testing::HasSubstr(R"({"amount":0.45,"currency":"USD","mygame_packagename":"rid.ovaviz.irivezuviv"})"));
}

TEST_F(AdRevenue, ACountryWithoutARowGetsTheDefaultPrice) {
  // The row says DE and the match heeds case, so the default of 0.001 applies: 20 * 0.001 is 0.02.
  LaunchToMenu({.save = R"({"Country": "de"})"});
  CountAdsUpTo(20);
  EXPECT_THAT(Amounts(), ElementsAre(0.02));
}

TEST(PriceTable, ThatIsMissingLeavesEveryCountryAtTheDefault) {
  const support::TempFolder nothing;
  const AssetFolders folders({nothing.Path()});
  EXPECT_FLOAT_EQ(CPMO::Load().PricePerAd("DE"), 0.001f);
}

TEST_F(AdRevenue, TheLookupIsRetriedEveryFiveSecondsUntilItNamesACountry) {
  const std::string germany = R"({"ip": "192.0.2.1", "country": "DE"})";
  // The first has a usable body, so the status alone must rule it out. The others have the right
  // status but no JSON, no country, an empty or non-text one, or nesting deep enough to strain a
  // recursive parser; the last breaks the connection.
  const TlsServer::Reply failures[] = {{500, germany},
                                       {200, "<html>Sign in</html>"},
                                       {200, R"({"ip": "192.0.2.1"})"},
                                       {200, R"({"country": ""})"},
                                       {200, R"({"country": 49})"},
                                       {200, std::string(20000, '[') + std::string(20000, ']')},
                                       {.manner = TlsServer::Manner::Reset}};
  TlsServer server;
  LaunchToMenu({.settings = Using(server, "country_host")});
  server.ReplyWith(failures[0]);
  // Passes both 20 and 50 with no country known, so two reports are owed.
  CountAdsUpTo(60);

  for (std::size_t failed = 1; failed <= std::size(failures); ++failed) {
    SCOPED_TRACE(failed);
    AwaitAnswers();
    // Just short of the five seconds, where no new request may have started; the 0.2 further down
    // carries the clock past them.
    Do("wait 4.9");
    EXPECT_EQ(Http().InFlight(), 0);
    EXPECT_EQ(server.Requests().size(), failed);
    EXPECT_THAT(Amounts(), IsEmpty());
    // Set before the clock moves on, because the next request starts within that wait.
    server.ReplyWith(failed < std::size(failures) ? failures[failed] : TlsServer::Reply{200, germany});
    Do("wait 0.2");
  }
  AwaitAnswers();
  EXPECT_EQ(server.Requests().back().target, "GET /event/country/");
  EXPECT_EQ(Record().Country, "DE");
  // One report goes out when the country arrives, and the one for 50 follows with the next counted
  // ad. Its amount is that of 50 ads, not of the 61 counted by then.
  EXPECT_THAT(Amounts(), ElementsAre(0.09));

  CountAdsUpTo(61);
  EXPECT_THAT(Amounts(), ElementsAre(0.225));
  const std::size_t asked = server.Requests().size();
  CountAdsUpTo(100);
  EXPECT_THAT(Amounts(), ElementsAre(0.45));
  EXPECT_EQ(Http().InFlight(), 0);
  EXPECT_EQ(server.Requests().size(), asked) << "the country is kept";
}

TEST_F(AdRevenue, WithoutAHostNoLookupStarts) {
  LaunchToMenu();
  CountAdsUpTo(20);
  EXPECT_EQ(Http().InFlight(), 0);
  // A report that could not be priced is not marked as sent, so it stays owed.
  EXPECT_FALSE(Record().IsSend20);
}

}  // namespace
