#pragma once

#include <filesystem>
#include <string>

#include "platform/Settings.h"

namespace platform {

enum class SystemLanguage { English, Chinese, ChineseSimplified, ChineseTraditional, Other };

/// The machine the game runs on, as far as the game cares. Reach it with `engine::Service<platform::Device>()`.
class Device {
 public:
  virtual ~Device() = default;

  virtual const Settings& GetSettings() const = 0;
  /// Where the save and everything else the game writes is kept. It exists.
  virtual const std::filesystem::path& DataFolder() const = 0;
  /// The same on every launch; 32 hex digits unless the settings say otherwise.
  virtual const std::string& Identifier() const = 0;
  /// Where the identifier that this device kept until now was set aside at launch, because it could not be used; or
  /// empty. A save made before could be locked with it.
  virtual std::filesystem::path SetAsideIdentifier() const { return {}; }
  /// In the form of a UUID. It gives nothing of Identifier away.
  virtual std::string AdvertisingIdentifier() const = 0;
  virtual std::string AppVersion() const = 0;
  virtual SystemLanguage Language() const = 0;
  /// The deep link that opened the game, or empty. It comes from outside, and may hold any bytes.
  virtual const std::string& LaunchLink() const = 0;

  /// Does nothing on a machine that has nothing to shake.
  virtual void Vibrate(int milliseconds) = 0;
  /// Opens an https address in the player's browser. Anything else is refused.
  virtual void OpenAddress(const std::string& address) = 0;
  virtual void ShowPointer(bool shown) = 0;
};

}  // namespace platform
