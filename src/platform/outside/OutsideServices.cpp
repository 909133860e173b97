/*
 * Builds the outside services from the device's settings, data folder and launch link, and
 * provides them to a world.
 */
#include "platform/outside/OutsideServices.h"

#include "engine/scene/World.h"
#include "platform/Device.h"

namespace platform {

OutsideServices::OutsideServices(const Device& device, std::function<bool()> inChinese)
    : http_(device.GetSettings().caFile),
      ads_(device.GetSettings().houseAds, std::move(inChinese)),
      attribution_(EventFile(device.DataFolder() / "attribution.jsonl")),
      social_(EventFile(device.DataFolder() / "social.jsonl")),
      deepLink_(device.LaunchLink()) {}

void OutsideServices::ProvideTo(engine::World& world) {
  world.Provide<Http>(http_);
  // Provided under the interface's type, so that users of AdSdk stay unchanged when another class
  // takes the place of HouseAds.
  world.Provide<AdSdk>(ads_);
  world.Provide<AttributionSdk>(attribution_);
  world.Provide<SocialSdk>(social_);
  world.Provide<DeepLinkPlugin>(deepLink_);
}

}  // namespace platform
