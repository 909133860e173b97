#pragma once

#include <functional>

#include "platform/outside/AdSdk.h"

namespace platform {

/// The stand-in for an ad network: it shows the game's own posters in turn, each for a few seconds, while the game is
/// paused. A video earns its reward only if it runs to its end.
class HouseAds final : public AdSdk {
 public:
  /// With `stocked` false nothing is ever available. `inChinese` is asked for each poster.
  HouseAds(bool stocked, std::function<bool()> inChinese) : stocked_(stocked), inChinese_(std::move(inChinese)) {}

  void Init(const std::string& appKey, Unit unit) override;
  void ValidateIntegration() override;
  void SetAppPaused(bool paused) override { appPaused_ = paused; }

  bool IsVideoAvailable() const override { return videoLoaded_ && CanTakeScreen(); }
  void ShowVideo() override;

  void LoadInterstitial() override;
  bool IsInterstitialReady() const override { return interstitialLoaded_ && CanTakeScreen(); }
  void ShowInterstitial() override;

 private:
  bool CanTakeScreen() const;
  /// `report` runs on the game's first frame after the poster has gone.
  void ShowPoster(Unit unit, std::function<void(bool ranToEnd)> report);

  bool stocked_;
  std::function<bool()> inChinese_;
  bool videosStarted_ = false;
  bool interstitialsStarted_ = false;
  bool videoLoaded_ = false;
  bool interstitialLoaded_ = false;
  bool appPaused_ = false;
  bool ranToEnd_ = false;
  int postersShown_ = 0;
};

}  // namespace platform
