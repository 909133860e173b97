/*
 * Gathers at launch what the game asks about its machine, and carries out what the game does to
 * the outside. The constructor settles the settings, folder, identifier, language and link, and
 * the getters then hand out those values. Vibrations and addresses go to the attached window, or
 * to the journal while there is none.
 */
#include "platform/DesktopDevice.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Journal.h"
#include "platform/Environment.h"
#include "platform/Version.h"
#include "platform/Window.h"

namespace platform {
namespace {

// A file named in the options goes to Read without a check that it exists. The default path is
// empty if there is no such file, and default settings then apply.
Settings SettingsFor(const LaunchOptions& options) {
  const auto file = options.settingsFile.empty() ? environment::DefaultSettingsFile() : options.settingsFile;
  return file.empty() ? Settings{} : Settings::Read(file);
}

SystemLanguage LanguageOf(std::string_view locale) {
  // Cuts off the encoding, the modifier and any further languages: "zh_CN.UTF-8" becomes "zh_CN",
  // and "zh_TW:en" becomes "zh_TW".
  const std::string_view name = locale.substr(0, locale.find_first_of(".@:"));
  if (name == "zh") return SystemLanguage::Chinese;
  // Must come before the general "zh_" test, which would take these for simplified.
  if (name == "zh_TW" || name == "zh_HK" || name == "zh_MO") return SystemLanguage::ChineseTraditional;
  if (name.starts_with("zh_")) return SystemLanguage::ChineseSimplified;
  return name == "en" || name.starts_with("en_") ? SystemLanguage::English : SystemLanguage::Other;
}

}  // namespace

// Members are set in the order the class declares them, and that order matters: the lock makes the
// folder and keeps other copies out before MachineIdentifier is given it.
DesktopDevice::DesktopDevice(const LaunchOptions& options)
    : settings_(SettingsFor(options)),
      dataFolder_(options.dataFolder.empty() ? environment::DefaultDataFolder() : options.dataFolder),
      lock_(dataFolder_),
      identity_(settings_.deviceId.empty() ? MachineIdentifier(dataFolder_) : MachineIdentity{settings_.deviceId, {}}),
      language_(LanguageOf(options.locale.empty() ? environment::Locale() : options.locale)),
      link_(options.link) {}

std::string DesktopDevice::AdvertisingIdentifier() const { return AdvertisingIdentifierOf(identity_.identifier); }
std::string DesktopDevice::AppVersion() const { return std::string(Version()); }

void DesktopDevice::Vibrate(int milliseconds) {
  if (window_) return window_->Vibrate(milliseconds);
  engine::Journal::NoteJson("vibrate", std::to_string(milliseconds), fmt::format(R"({{"ms": {}}})", milliseconds));
}

void DesktopDevice::OpenAddress(const std::string& address) {
  // Control characters count as blanks too. As a signed char, a byte above 127 would be negative
  // and be caught as well.
  const bool hasBlanks = std::ranges::any_of(address, [](unsigned char c) { return c <= ' '; });
  if (!address.starts_with("https://") || hasBlanks) {
    return engine::logging::Report("refused to open something that is not an https address");
  }
  if (window_) return window_->OpenAddress(address);
  engine::Journal::Note("url", address);
}

void DesktopDevice::ShowPointer(bool shown) {
  if (window_) window_->ShowPointer(shown);
}

}  // namespace platform
