#pragma once

#include "platform/outside/DeepLinkPlugin.h"
#include "platform/outside/FileSdks.h"
#include "platform/outside/HouseAds.h"
#include "platform/outside/Http.h"

namespace engine {
class World;
}

namespace platform {

class Device;

/// Everything beyond the machine that one run of the game talks to. To ship with a real SDK, put its wrapper here in
/// place of the stand-in.
class OutsideServices {
 public:
  /// `inChinese` tells the advertisements which language the player reads.
  OutsideServices(const Device& device, std::function<bool()> inChinese);

  /// Provides Http, AdSdk, AttributionSdk, SocialSdk and DeepLinkPlugin. This must outlive the world.
  void ProvideTo(engine::World& world);
  /// Once a frame, also while the game is paused.
  void Poll() { http_.Poll(); }

 private:
  Http http_;
  HouseAds ads_;
  FileAttributionSdk attribution_;
  FileSocialSdk social_;
  DeepLinkPlugin deepLink_;
};

}  // namespace platform
