#pragma once

#include <filesystem>
#include <string>

namespace platform {

/// What the settings file says. Every key is optional, and an empty text stands for one that is not set.
struct Settings {
  /// Throws a FatalError that names the file and the place if it cannot be read or holds what it should not.
  static Settings Read(const std::filesystem::path& file);

  /// Replaces the identifier derived from the machine. The save is locked with it.
  std::string deviceId;
  /// host[:port] of the event log and of the country lookup. Without one, no request is made.
  std::string eventHost;
  std::string countryHost;
  /// An extra certificate authority to trust: a file that could be read when the settings were.
  std::string caFile;
  /// False for `"ads": "none"`: no advertisement is ever available.
  bool houseAds = true;
  std::string adAppKey = "7e91c0f5";
  /// Where the rating panel sends the player, such as "https://store.example".
  std::string storeAddress;
  std::string packageId = "org.grimvale.game";
};

}  // namespace platform
