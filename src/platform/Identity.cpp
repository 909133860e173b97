#include "platform/Identity.h"

#include <fmt/core.h>
#include <openssl/hmac.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <random>
#include <sstream>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/scene/Faults.h"
#include "platform/SafeFile.h"

namespace platform {
namespace {

constexpr std::size_t kDigits = 32;

/// The purposes are part of the save's key: changing one locks every player out of their save.
std::string Derive(const std::string& secret, std::string_view purpose) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> hash{};
  HMAC(EVP_sha256(), secret.data(), static_cast<int>(secret.size()),
       reinterpret_cast<const unsigned char*>(purpose.data()), purpose.size(), hash.data(), nullptr);
  std::string digits;
  for (std::size_t i = 0; i < kDigits / 2; ++i) digits += fmt::format("{:02x}", hash[i]);
  return digits;
}

/// The first word of the text.
std::string FirstWord(const std::string& text) {
  std::string word;
  std::istringstream(text) >> word;
  return word;
}

/// Nothing if there is no such file.
std::optional<std::string> ReadKept(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::exists(file, error)) return std::nullopt;
  try {
    return FirstWord(ReadWholeFile(file));
  } catch (const std::system_error& failure) {
    // To make a new id would be to lock the player out of the save.
    throw engine::FatalError(failure.what());
  }
}

bool IsId(const std::string& id) {
  return id.size() == kDigits && std::ranges::all_of(id, [](unsigned char c) { return std::isxdigit(c) != 0; });
}

/// Empty unless the file starts with a whole id. One that cannot be read is none.
std::string ReadMachineId(const std::filesystem::path& file) {
  try {
    std::string id = FirstWord(ReadWholeFile(file));
    return id.size() == kDigits ? id : "";
  } catch (const std::system_error&) {
    return "";
  }
}

/// The id unlocks the save, so it is written as the save is: whole, and readable by its owner only.
void Keep(const std::filesystem::path& file, const std::string& id) { ReplaceFile(file, id + '\n'); }

std::string KeepRandomId(const std::filesystem::path& file) {
  std::random_device random;
  std::string id;
  while (id.size() < kDigits) id += fmt::format("{:08x}", random());
  try {
    Keep(file, id);
  } catch (const std::system_error& error) {
    throw engine::FatalError(fmt::format("{}: cannot be written: {}", file.string(), error.code().message()));
  }
  return id;
}

/// The save is made afresh, for its owner only, each time it is written; a kept id that others can read is written
/// again in the same way. If it cannot be, it still serves.
void TightenKept(const std::filesystem::path& file, const std::string& id) {
  constexpr auto kOthers = std::filesystem::perms::group_all | std::filesystem::perms::others_all;
  std::error_code error;
  if ((std::filesystem::status(file, error).permissions() & kOthers) == std::filesystem::perms::none) return;
  try {
    Keep(file, id);
  } catch (const std::system_error& failure) {
    engine::logging::Report(fmt::format("{} is readable by others and could not be made private: {}", file.string(),
                                        failure.code().message()));
  }
}

}  // namespace

MachineIdentity MachineIdentifier(const std::filesystem::path& dataFolder, const std::filesystem::path& machineIdFile) {
  // A kept id comes first: the save is locked with it, even if the machine has been given an id since.
  const std::filesystem::path keptFile = dataFolder / "device-id";
  const std::optional<std::string> kept = ReadKept(keptFile);
  if (kept && IsId(*kept)) {
    TightenKept(keptFile, *kept);
    return {*kept, {}};
  }
  if (const std::string machineId = ReadMachineId(machineIdFile); !machineId.empty()) {
    return {Derive(machineId, "grimvale device"), {}};
  }
  MachineIdentity identity;
  // One that cannot be used may still be the one that the save was locked with, cut short or changed by hand: it is
  // kept, and never written over.
  if (kept) {
    try {
      identity.setAside = SetFileAside(keptFile, "unreadable");
    } catch (const std::system_error& error) {
      throw engine::FatalError(fmt::format("{}: cannot be set aside: {}", keptFile.string(), error.code().message()));
    }
  }
  identity.identifier = KeepRandomId(keptFile);
  return identity;
}

std::string AdvertisingIdentifierOf(const std::string& identifier) {
  std::string uuid = Derive(identifier, "grimvale advertising");
  for (const std::size_t dash : {8, 13, 18, 23}) uuid.insert(dash, "-");
  return uuid;
}

}  // namespace platform
