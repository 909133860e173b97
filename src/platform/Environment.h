#pragma once

#include <filesystem>
#include <string>

// What the surroundings of the process say: where things are kept, and what language the player reads.
namespace platform::environment {

/// Empty when it is not set.
std::string Variable(const char* name);

/// Found from the program's own place, so that the working directory and the install prefix do not matter.
std::filesystem::path AssetFolder();
/// The assets that the build makes: the bundles.
std::filesystem::path PackedFolder();
/// Throws a FatalError for a user without a home.
std::filesystem::path DefaultDataFolder();
/// Empty when there is no such file.
std::filesystem::path DefaultSettingsFile();
/// The program was started to outlive the terminal that it was started from, as under nohup: a hang-up is ignored.
bool IgnoresHangUps();
/// Such as "zh_CN.UTF-8"; empty when no language is set.
std::string Locale();

}  // namespace platform::environment
