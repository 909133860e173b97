#pragma once

#include <string>

#include "engine/scene/Signal.h"

namespace platform {

/// What the game needs of an ad-mediation SDK: rewarded videos and interstitials. The SDK reports through its signals,
/// on the main thread and never from inside one of these calls.
class AdSdk {
 public:
  enum class Unit { RewardedVideo, Interstitial };
  struct Placement {
    std::string rewardName;
    int rewardAmount = 0;
  };
  struct Error {
    int code = 0;
    std::string description;
  };

  virtual ~AdSdk() = default;

  /// Once for each unit that the game uses.
  virtual void Init(const std::string& appKey, Unit unit) = 0;
  /// Logs what is wrong with the SDK's set-up, if anything.
  virtual void ValidateIntegration() = 0;
  virtual void SetAppPaused(bool paused) = 0;

  /// Videos load by themselves.
  virtual bool IsVideoAvailable() const = 0;
  virtual void ShowVideo() = 0;

  /// Each interstitial has to be loaded before it can be shown.
  virtual void LoadInterstitial() = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual void ShowInterstitial() = 0;

  engine::Signal<> videoOpened;
  engine::Signal<> videoClosed;
  engine::Signal<bool> videoAvailabilityChanged;
  engine::Signal<> videoStarted;
  engine::Signal<> videoEnded;
  engine::Signal<const Placement&> videoRewarded;
  engine::Signal<const Error&> videoShowFailed;
  engine::Signal<const Placement&> videoClicked;

  engine::Signal<> interstitialReady;
  engine::Signal<const Error&> interstitialLoadFailed;
  engine::Signal<> interstitialShowSucceeded;
  engine::Signal<const Error&> interstitialShowFailed;
  engine::Signal<> interstitialClicked;
  engine::Signal<> interstitialOpened;
  engine::Signal<> interstitialClosed;
  engine::Signal<> interstitialRewarded;
};

}  // namespace platform
