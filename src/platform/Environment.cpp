/*
 * Finds out from environment variables, /proc and the signal settings where the game's files lie
 * and how the player has set things up. Variable makes no difference between unset and empty, and
 * the other functions build on that. UserFolder serves both the save and the settings, but a
 * missing home is an error only for the save.
 */
#include "platform/Environment.h"

#include <csignal>
#include <cstdlib>

#include "engine/scene/Faults.h"

namespace platform::environment {
namespace {

namespace fs = std::filesystem;

/// The game's folder inside one of the XDG base folders; empty for a user without a home.
fs::path UserFolder(const char* variable, const char* underHome) {
  // A relative path is ignored, as the XDG rules ask; an empty one fails the same test.
  if (const fs::path base = Variable(variable); base.is_absolute()) return base / "grimvale";
  const fs::path home = Variable("HOME");
  return home.empty() ? home : home / underHome / "grimvale";
}

}  // namespace

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

fs::path AssetFolder() {
  // For a program at /opt/g/bin/game this gives /opt/g/share/grimvale/assets. The ".." is resolved
  // in the text alone, without a look at the disk.
  return (fs::read_symlink("/proc/self/exe").parent_path() / "../share/grimvale/assets").lexically_normal();
}

fs::path PackedFolder() { return AssetFolder().replace_filename("packed"); }

fs::path DefaultDataFolder() {
  fs::path folder = UserFolder("XDG_DATA_HOME", ".local/share");
  if (folder.empty()) throw engine::FatalError("HOME is not set: say where to keep the save with --data-dir");
  return folder;
}

fs::path DefaultSettingsFile() {
  const fs::path file = UserFolder("XDG_CONFIG_HOME", ".config") / "config.json";
  std::error_code unreachable;
  // Without a home the path is a bare "config.json", which must not be picked up from the working
  // directory. With the error code, a folder that cannot be read counts as having no file instead
  // of throwing.
  return file.is_absolute() && fs::exists(file, unreachable) ? file : fs::path();
}

bool IgnoresHangUps() {
  // Without a new action, sigaction only reports the present one.
  struct sigaction current {};
  return sigaction(SIGHUP, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

std::string Locale() {
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    std::string locale = Variable(name);
    // The "C" locales name no language, so the search goes on: LC_ALL "C.UTF-8" with LANG
    // "en_US.UTF-8" gives the latter.
    if (!locale.empty() && locale != "C" && locale != "POSIX" && !locale.starts_with("C.")) return locale;
  }
  return "";
}

}  // namespace platform::environment
