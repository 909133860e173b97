#pragma once

#include "core/framework/Behaviour.h"

namespace game {

/// The advertising back end, as AdManager sees it.
class IAdManager : public Behaviour {
 public:
  virtual void LoadInterstitial() = 0;
  /// Does nothing unless one is ready.
  virtual void ShowInterstitial() = 0;
  virtual void LoadVideo() = 0;
  /// Does nothing unless one is available.
  virtual void ShowVideo() = 0;

  /// Whether a rewarded video can be shown now.
  virtual bool getVideo() const = 0;
  /// Whether an interstitial can be shown now.
  virtual bool getInterstitial() const = 0;
};

}  // namespace game
