#pragma once

#include "services/IAdManager.h"

namespace game {

/// The back end that gets its advertisements from the ad-mediation SDK. It starts the SDK, keeps an interstitial
/// loading, and tells AdManager when a video has earned its reward.
class AdMediationManager final : public IAdManager {
 public:
  /// The one created last.
  static inline Ref<AdMediationManager> Instance;

  void LoadInterstitial() override;
  void ShowInterstitial() override;
  /// The SDK loads videos by itself.
  void LoadVideo() override {}
  void ShowVideo() override;
  bool getVideo() const override { return IsVideoReady(); }
  bool getInterstitial() const override { return IsInterstitialReady(); }

  bool IsVideoReady() const;
  bool IsInterstitialReady() const;

  void Created() override { Instance = this; }
  void Start() override;
  void AppPaused(bool paused) override;

 private:
  void LogCallbacks();
};

}  // namespace game
