#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

struct Size {
  int width = 0;
  int height = 0;
};

/// How one run of the game is to start. What is left empty takes its default.
struct LaunchOptions {
  std::filesystem::path dataFolder;
  std::filesystem::path settingsFile;
  /// Of the window, or of the driver's pictures.
  std::optional<Size> size;
  std::string scene = "Launch";
  std::string link;
  /// In place of the environment's, such as "zh_CN".
  std::string locale;
  /// A folder whose files replace the assets of the same path.
  std::filesystem::path overlay;
};

}  // namespace platform
