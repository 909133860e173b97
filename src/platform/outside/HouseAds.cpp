/*
 * Plays the part of an ad network by showing posters during an interlude, and reports through the
 * signals of AdSdk. Answers go through the mailbox, so a signal is not raised inside the call that
 * caused it. Showing needs a loaded unit, an app that is not paused and no other interlude on the
 * screen.
 */
#include "platform/outside/HouseAds.h"

#include "engine/base/Log.h"
#include "engine/scene/Journal.h"
#include "engine/scene/Templates.h"
#include "platform/Interlude.h"
#include "platform/outside/HouseAdScreen.h"
#include "platform/outside/Mailbox.h"

namespace platform {
namespace {

constexpr const char* kScreenTemplate = "Templates/ads/Ad";

AdSdk::Error NothingToShow() { return {1, "no advertisement is available"}; }

}  // namespace

void HouseAds::Init(const std::string& appKey, Unit unit) {
  // Without a key the unit stays unstarted, which ValidateIntegration then logs.
  if (appKey.empty()) return;
  (unit == Unit::RewardedVideo ? videosStarted_ : interstitialsStarted_) = true;
  if (unit != Unit::RewardedVideo) return;
  Mailbox::Current().Post([this] {
    // Stored before the signal, so that a listener who asks IsVideoAvailable gets the new state.
    videoLoaded_ = stocked_;
    videoAvailabilityChanged(videoLoaded_);
  });
}

void HouseAds::ValidateIntegration() {
  if (!videosStarted_ || !interstitialsStarted_) engine::logging::Error("an ad unit was not started with an app key");
}

void HouseAds::ShowVideo() {
  if (!IsVideoAvailable()) return Mailbox::Current().Post([this] { videoShowFailed(NothingToShow()); });
  ShowPoster(Unit::RewardedVideo, [this](bool ranToEnd) {
    // The whole series is raised at once after the poster has gone. Leaving early skips the ended
    // and rewarded signals, but not the closed one.
    videoOpened();
    videoStarted();
    if (ranToEnd) {
      videoEnded();
      videoRewarded({"Reward", 1});
    }
    videoClosed();
  });
}

void HouseAds::LoadInterstitial() {
  Mailbox::Current().Post([this] {
    interstitialLoaded_ = stocked_ && interstitialsStarted_;
    if (interstitialLoaded_) {
      interstitialReady();
    } else {
      interstitialLoadFailed(NothingToShow());
    }
  });
}

void HouseAds::ShowInterstitial() {
  if (!IsInterstitialReady()) return Mailbox::Current().Post([this] { interstitialShowFailed(NothingToShow()); });
  // Spent here, so the next one needs another LoadInterstitial; a video stays loaded after it is
  // shown.
  interstitialLoaded_ = false;
  ShowPoster(Unit::Interstitial, [this](bool /*ranToEnd*/) {
    interstitialOpened();
    interstitialShowSucceeded();
    interstitialClosed();
  });
}

bool HouseAds::CanTakeScreen() const { return !appPaused_ && !engine::Service<Interlude>().IsShowing(); }

void HouseAds::ShowPoster(Unit unit, std::function<void(bool)> report) {
  // Videos and interstitials share one count, so the posters go on in turn across both.
  const HouseAdScreen::Showing showing{
      .turn = postersShown_++, .rewarded = unit == Unit::RewardedVideo, .chinese = inChinese_()};
  engine::Journal::Note("ad", showing.rewarded ? "video" : "interstitial");
  ranToEnd_ = false;

  const auto close = [this](bool ranToEnd) {
    // Must be set before End, because the interlude's closing callback reads it for the report.
    ranToEnd_ = ranToEnd;
    engine::Service<Interlude>().End();
  };
  engine::Service<Interlude>().Begin(
      [=] { engine::LoadTemplate(kScreenTemplate)->Clone()->Get<HouseAdScreen>()->Show(showing, close); },
      [this, report = std::move(report)] { Mailbox::Current().Post(std::bind_front(report, ranToEnd_)); });
}

}  // namespace platform
