/*
 * Tests the ad manager without the panels. ShowVideo takes a kind of reward and, once the video
 * has run its three seconds, broadcasts that kind's event; a listener node hears it in place of a
 * panel. ShowInterstitial counts requests and shows an ad on each one that completes the interval.
 * The tests move the game's time by script and read the shown ad, the logs and the record's count
 * of ads.
 */
#include "core/manager/Manager_Medium.h"
#include "services/AdManager.h"
#include "services/ServicesTest.h"

namespace {

using namespace game;
using support::Json;
using testing::ElementsAre;
using testing::IsEmpty;

/// Stands in for the panel that asked.
class Listener final : public Behaviour {
 public:
  static Ref<Listener> Of(eEventTypeEnum event) {
    const Ref<Listener> listener = Node::Create("Listener")->Add<Listener>();
    // ShowNotice carries a text and a duration while the other events used here carry nothing, so
    // the handlers need different parameters.
    if (event == eEventTypeEnum::ShowNotice) {
      listener->Listen(event, &Listener::HearNotice);
    } else {
      listener->Listen(event, &Listener::Hear);
    }
    return listener;
  }

  int heard = 0;
  std::string notice;

 private:
  void Hear() { ++heard; }
  void HearNotice(const std::string& text, float /*seconds*/) { notice = text; }
};

class Ads : public support::ServicesTest {
 protected:
  bool IsShowing() { return State()["ad"]; }

  /// Which of that many requests, counted from 1, showed an interstitial.
  std::vector<int> RequestInterstitials(int count) {
    std::vector<int> shown;
    for (int request = 1; request <= count; ++request) {
      AdManager::Instance()->ShowInterstitial();
      Do("wait 0.1");
      // Most requests may show nothing, and then there is no ad to close.
      if (!IsShowing()) continue;
      shown.push_back(request);
      // The ad has to go before the next request, or it would still be showing and be counted
      // twice.
      Do({"tap Ad/Close", "wait 0.1"});
    }
    return shown;
  }
};

TEST_F(Ads, EveryRewardedKindMakesItsRoundTrip) {
  using enum eEventTypeEnum;
  // Each row ties a kind to the event that pays for it, to the name logged as it starts and to the
  // id reported when it ends. The last id ends in a space.
  const std::tuple<eAdType, eEventTypeEnum, std::string, std::string> kinds[] = {
      {eAdType::Relive, Revive, "q广告_复活", "Revive"},
      {eAdType::DoubleReward, DoubleReward, "q广告_双倍结算", "DoubleReward"},
      {eAdType::ErnieReward, ErnieReward, "q广告_摇奖机奖励", "ErnieReward"},
      {eAdType::FreeBox, FreeBox, "q广告_免费箱子", "FreeBox"},
      {eAdType::DialReward, DialReward, "q广告_转盘", "DialReward"},
      {eAdType::DoubleSingIn, DoubleSingIn, "q广告_双倍签到", "DoubleSingIn"},
      {eAdType::DoubleStageReward, DoubleStageReward, "q广告_双倍章节奖励", "DoubleStageReward "}};
  LaunchToMenu();
  for (const auto& [kind, event, logName, id] : kinds) {
    SCOPED_TRACE(id);
    const Ref<Listener> panel = Listener::Of(event);
    // Empties the logs of the launch or of the previous kind.
    Log();
    AdManager::Instance()->ShowVideo(kind);
    // Just under the video's three seconds: the start is logged, but nothing is paid yet.
    Do("wait 2.8");
    EXPECT_TRUE(IsShowing());
    EXPECT_EQ(panel->heard, 0);
    EXPECT_THAT(LogNames("event"), ElementsAre(logName));

    // Makes 3.2 seconds in all, which is past the end.
    Do("wait 0.4");
    EXPECT_FALSE(IsShowing());
    EXPECT_EQ(panel->heard, 1);
    const Json reported = Log("attribution");
    ASSERT_EQ(reported.size(), 1);
    EXPECT_EQ(reported[0]["name"], "ad");
    EXPECT_EQ(reported[0]["params"], Json({{"id", id}}));
  }
  EXPECT_EQ(Record().AdTimes, 7);
}

TEST_F(Ads, TheGameStandsStillUnderAVideoAndClosingItForfeitsTheReward) {
  LaunchToMenu();
  const Ref<Listener> panel = Listener::Of(eEventTypeEnum::Revive);
  AdManager::Instance()->ShowVideo(eAdType::Relive);
  Do("wait 0.1");
  const double before = Time::RealNow();
  Do("wait 2");
  // Exactly equal, because the game's clock gets no time at all under a video.
  EXPECT_EQ(Time::RealNow(), before);

  Do({"tap Ad/Close", "wait 0.1"});
  EXPECT_FALSE(IsShowing());
  // Longer than a whole video, so a reward that was merely late would be heard here. The game's
  // clock runs again meanwhile.
  Do("wait 3");
  EXPECT_GT(Time::RealNow(), before + 3);
  EXPECT_EQ(panel->heard, 0);
  EXPECT_EQ(Record().AdTimes, 0);

  // Closing one must not block the next video of the same kind.
  AdManager::Instance()->ShowVideo(eAdType::Relive);
  Do("wait 3.2");
  EXPECT_EQ(panel->heard, 1);
}

TEST_F(Ads, AVideoWaitsWhileThePlayerIsAway) {
  LaunchToMenu({.locale = "zh_CN"});
  const Ref<Listener> panel = Listener::Of(eEventTypeEnum::FreeBox);
  AdManager::Instance()->ShowVideo(eAdType::FreeBox);
  Do({"wait 1.5", "pause", "wait 10", "resume"});
  // After 1.5 of 3 seconds the remaining 1.5 are shown rounded up. The ten seconds away are not
  // counted, and 1.7 more bring the total to 3.2.
  EXPECT_EQ(TextOf("Ad/Countdown"), "2");
  EXPECT_EQ(TextOf("Ad/Hint"), "看完广告即可领取奖励");
  Do("wait 1.7");
  EXPECT_EQ(panel->heard, 1);
}

TEST_F(Ads, WithNoneAvailableThePlayerIsToldAndNothingIsLogged) {
  LaunchToMenu({.settings = R"({"ads": "none"})"});
  const Ref<Listener> topBar = Listener::Of(eEventTypeEnum::ShowNotice);
  AdManager::Instance()->ShowVideo(eAdType::DialReward);
  // The refusal comes at once, without a frame in between, and reaches the player as a notice.
  EXPECT_EQ(topBar->notice, Medium().GetPublicContent(public_text::kNoVideo));
  EXPECT_THAT(RequestInterstitials(6), IsEmpty());
  EXPECT_THAT(LogNames("event"), IsEmpty());
}

TEST_F(Ads, EveryNthInterstitialShowsAndNoneOnceAdsAreRemoved) {
  PatchAsset("ScriptsObj/Configuration.json", R"({"Interstitial": 3})");
  LaunchToMenu();
  EXPECT_THAT(RequestInterstitials(7), ElementsAre(3, 6));
  EXPECT_THAT(LogNames("event"), ElementsAre("q插屏广告", "q插屏广告"));
  // Interstitials count towards the ads shown just as watched videos do.
  EXPECT_EQ(Record().AdTimes, 2);

  Record().RemoveAds = true;
  EXPECT_THAT(RequestInterstitials(4), IsEmpty());
  // Those four were not counted.
  Record().RemoveAds = false;
  // Seven requests came before, so these are the eighth and ninth, and the ninth shows. Had the
  // four been counted, the first of these would be the twelfth and show instead.
  EXPECT_THAT(RequestInterstitials(2), ElementsAre(2));
}

TEST_F(Ads, AnIntervalOfZeroShowsNoInterstitial) {
  PatchAsset("ScriptsObj/Configuration.json", R"({"Interstitial": 0})");
  LaunchToMenu();
  // Zero switches interstitials off; it must not be taken for an ad on every request.
  EXPECT_THAT(RequestInterstitials(3), IsEmpty());
}

}  // namespace
