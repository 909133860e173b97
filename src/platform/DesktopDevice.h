#pragma once

#include "platform/Device.h"
#include "platform/FolderLock.h"
#include "platform/Identity.h"
#include "platform/LaunchOptions.h"

namespace platform {

class Window;

/// The Device of a Linux desktop. It holds the data folder's lock for as long as it lives.
class DesktopDevice final : public Device {
 public:
  /// Throws a FatalError for bad settings, or a data folder that cannot be used.
  explicit DesktopDevice(const LaunchOptions& options);

  /// Until there is a window, what the game does to the outside is only noted in the journal.
  void Attach(Window& window) { window_ = &window; }

  const Settings& GetSettings() const override { return settings_; }
  const std::filesystem::path& DataFolder() const override { return dataFolder_; }
  const std::string& Identifier() const override { return identity_.identifier; }
  std::filesystem::path SetAsideIdentifier() const override { return identity_.setAside; }
  std::string AdvertisingIdentifier() const override;
  std::string AppVersion() const override;
  SystemLanguage Language() const override { return language_; }
  const std::string& LaunchLink() const override { return link_; }

  void Vibrate(int milliseconds) override;
  void OpenAddress(const std::string& address) override;
  void ShowPointer(bool shown) override;

 private:
  Settings settings_;
  std::filesystem::path dataFolder_;
  FolderLock lock_;
  MachineIdentity identity_;
  SystemLanguage language_;
  std::string link_;
  Window* window_ = nullptr;
};

}  // namespace platform
