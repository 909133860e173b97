#pragma once

#include "core/data/Enums.h"
#include "core/framework/MonoSingleton.h"
#include "services/CPMO.h"
#include "services/IAdManager.h"

namespace game {

/// The game's one front for advertisements, alive for the whole run. It also counts the advertisements that the player
/// has seen, and reports what they have earned at 20, 50 and 100.
class AdManager final : public MonoSingleton<AdManager> {
 public:
  /// Asks for a rewarded video. If the viewer earns the reward, the kind's event is broadcast on a later frame: Revive
  /// for Relive, otherwise the event of the same name. If not, or if there is no video, the caller hears nothing.
  void ShowVideo(eAdType adType);
  /// Asks for an interstitial. Of the requests that find one ready, every Configuration::Interstitial-th shows it.
  void ShowInterstitial();
  /// From the back end: the viewer has earned the reward of the video asked for last.
  void OnRewardedVideoReceivedRewardEvent();

  // The revenue report; see AdRevenue.cpp.

  /// Counts one advertisement, and makes the report that is due.
  void AddAdTimes();
  void SendPurchase(const std::string& country, int adCount);
  /// Looks the player's country up, until that succeeds, and then reports. Does nothing without a host to ask.
  void synchronousIp(int adCount);

  void Created() override;

 private:
  Routine synchronousIpTor(std::string url, int adCount);

  Ref<IAdManager> AdPlayer;
  CPMO _Cpmo;
  eAdType RewardAdType = eAdType::Relive;
  /// The requests counted in this run.
  int InterstitialTimes = 0;
  /// A country lookup is running.
  bool _isPostEcpm = false;
};

}  // namespace game
