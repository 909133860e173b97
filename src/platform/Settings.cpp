/*
 * Reads the settings file into a Settings, starting from the defaults of its fields and
 * overwriting those that the file names. Parse turns the file into JSON, Settings::Read goes
 * through the members of its top level, and the helpers check the values that need more than being
 * a string. The first problem ends the read with an error, so a caller never gets half of the
 * settings.
 */
#include "platform/Settings.h"

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/assets/Data.h"
#include "engine/scene/Faults.h"
#include "platform/SafeFile.h"

namespace platform {
namespace {

engine::Json Parse(const std::filesystem::path& file) {
  std::string text;
  try {
    text = ReadWholeFile(file);
  } catch (const std::system_error& error) {
    throw engine::FatalError(error.what());
  }
  try {
    // The parser knows the text but not where it came from, so its message is given the file's
    // name below.
    return engine::Json::parse(text);
  } catch (const std::exception& error) {
    throw engine::FatalError(fmt::format("{}: {}", file.string(), error.what()));
  }
}

/// A host goes into an address as it stands, so it must not be able to bring a path or a user name along.
std::string Host(const engine::Data& value) {
  const auto belongs = [](unsigned char c) {
    return std::isalnum(c) || std::string_view(".-_:[]").find(c) != std::string_view::npos;
  };
  if (!std::ranges::all_of(value.String(), belongs)) value.Fail("expected host[:port]");
  return value.String();
}

/// Every request reads the authority afresh, so one that cannot be read would fail them all without a word.
std::string ReadableFile(const engine::Data& value) {
  const std::string& file = value.String();
  if (file.empty()) return file;
  try {
    // Read only to see that it can be: the contents are dropped, and the setting remains the path.
    ReadWholeFile(file);
  } catch (const std::system_error& error) {
    value.Fail(error.what());
  }
  return file;
}

bool HouseAds(const engine::Data& value) {
  if (value.String() != "house" && value.String() != "none") value.Fail(R"(expected "house" or "none")");
  return value.String() == "house";
}

}  // namespace

Settings Settings::Read(const std::filesystem::path& file) {
  const engine::Json json = Parse(file);
  Settings settings;
  for (const auto& [key, value] : engine::Data(json, file.string()).Members()) {
    // A null leaves the default as it is: with "package_id": null the field is still
    // "org.grimvale.game".
    if (value.IsNull()) continue;
    if (key == "device_id") {
      settings.deviceId = value.String();
    } else if (key == "event_host") {
      settings.eventHost = Host(value);
    } else if (key == "country_host") {
      settings.countryHost = Host(value);
    } else if (key == "ca_file") {
      settings.caFile = ReadableFile(value);
    } else if (key == "ads") {
      settings.houseAds = HouseAds(value);
    } else if (key == "ad_app_key") {
      settings.adAppKey = value.String();
    } else if (key == "store_address") {
      settings.storeAddress = value.String();
    } else if (key == "package_id") {
      settings.packageId = value.String();
    } else {
      value.Fail("there is no such setting");
    }
  }
  return settings;
}

}  // namespace platform
