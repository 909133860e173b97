/*
 * Forwards the game's show, load and readiness calls to the one AdSdk service, and subscribes to
 * its signals for what comes back. Start sets up both ad units, hooks the signals and asks for the
 * first interstitial; from then on a failed load or a closed interstitial asks for the next one,
 * so the cycle needs no outside caller. No ad state is kept here: readiness is asked of the SDK at
 * each call.
 */
#include "services/AdMediationManager.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "platform/Device.h"
#include "platform/outside/AdSdk.h"
#include "services/AdManager.h"
#include "services/LogServerManager.h"

namespace game {
namespace {

using platform::AdSdk;

AdSdk& Sdk() { return Service<AdSdk>(); }

// The overloads cover the argument lists of the logged signals, and Log picks one by type; a
// signal whose arguments match none does not compile. With the name in front they give lines such
// as "video availability changed: true".
std::string Detail() { return ""; }
std::string Detail(bool available) { return fmt::format(": {}", available); }
std::string Detail(const AdSdk::Placement& reward) {
  return fmt::format(": {} x {}", reward.rewardName, reward.rewardAmount);
}
std::string Detail(const AdSdk::Error& error) { return fmt::format(": {} ({})", error.description, error.code); }

template <class... Args>
void Log(AdMediationManager* owner, Signal<Args...>& callback, const char* name) {
  // Captures the bare pointer, so `name` must outlive the subscription; LogCallbacks passes string
  // literals.
  callback.Add(owner, [name](Args... values) {
    if (logging::Enabled()) logging::Info(name + Detail(values...));
  });
}

}  // namespace

void AdMediationManager::Start() {
  AdSdk& sdk = Sdk();
  const std::string& appKey = Service<platform::Device>().GetSettings().adAppKey;
  sdk.Init(appKey, AdSdk::Unit::RewardedVideo);
  sdk.Init(appKey, AdSdk::Unit::Interstitial);

  LogCallbacks();
  sdk.videoRewarded.Add(this, [] { AdManager::Instance()->OnRewardedVideoReceivedRewardEvent(); });
  sdk.interstitialLoadFailed.Add(this, &AdMediationManager::LoadInterstitial);
  sdk.interstitialClosed.Add(this, &AdMediationManager::LoadInterstitial);

  // Comes after the subscriptions, so that a failure of this first load already leads to another
  // try.
  LoadInterstitial();
  sdk.ValidateIntegration();
}

void AdMediationManager::LogCallbacks() {
  AdSdk& sdk = Sdk();
  Log(this, sdk.videoOpened, "video opened");
  Log(this, sdk.videoClosed, "video closed");
  Log(this, sdk.videoAvailabilityChanged, "video availability changed");
  Log(this, sdk.videoStarted, "video started");
  Log(this, sdk.videoEnded, "video ended");
  Log(this, sdk.videoRewarded, "video rewarded");
  Log(this, sdk.videoShowFailed, "video failed to show");
  Log(this, sdk.videoClicked, "video clicked");
  Log(this, sdk.interstitialReady, "interstitial ready");
  Log(this, sdk.interstitialLoadFailed, "interstitial failed to load");
  Log(this, sdk.interstitialShowSucceeded, "interstitial shown");
  Log(this, sdk.interstitialShowFailed, "interstitial failed to show");
  Log(this, sdk.interstitialClicked, "interstitial clicked");
  Log(this, sdk.interstitialOpened, "interstitial opened");
  Log(this, sdk.interstitialClosed, "interstitial closed");
  Log(this, sdk.interstitialRewarded, "interstitial rewarded");
}

void AdMediationManager::AppPaused(bool paused) { Sdk().SetAppPaused(paused); }

bool AdMediationManager::IsVideoReady() const { return Sdk().IsVideoAvailable(); }
bool AdMediationManager::IsInterstitialReady() const { return Sdk().IsInterstitialReady(); }

void AdMediationManager::ShowVideo() {
  if (IsVideoReady()) Sdk().ShowVideo();
}

void AdMediationManager::LoadInterstitial() { Sdk().LoadInterstitial(); }

void AdMediationManager::ShowInterstitial() {
  // Checked before the call, so that the event below is logged just when the SDK has been asked to
  // show something.
  if (!IsInterstitialReady()) return;
  Sdk().ShowInterstitial();
  LogServerManager::Instance->LogStringEvent("q插屏广告", "screen");
}

}  // namespace game
