#include "platform/Identity.h"

#include <fmt/core.h>
#include <openssl/hmac.h>

#include <array>
#include <fstream>
#include <random>

#include "engine/scene/Faults.h"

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

/// Empty unless the file starts with a whole id.
std::string ReadId(const std::filesystem::path& file) {
  std::string id;
  std::ifstream(file) >> id;
  return id.size() == kDigits ? id : "";
}

std::string KeepRandomId(const std::filesystem::path& file) {
  std::random_device random;
  std::string id;
  while (id.size() < kDigits) id += fmt::format("{:08x}", random());
  std::ofstream stream(file);
  stream << id << '\n' << std::flush;
  if (!stream) throw engine::FatalError(file.string() + ": cannot be written");
  return id;
}

}  // namespace

std::string MachineIdentifier(const std::filesystem::path& dataFolder, const std::filesystem::path& machineIdFile) {
  // A kept id comes first: the save is locked with it, even if the machine has been given an id since.
  const std::filesystem::path keptFile = dataFolder / "device-id";
  if (std::string kept = ReadId(keptFile); !kept.empty()) return kept;
  const std::string machineId = ReadId(machineIdFile);
  return machineId.empty() ? KeepRandomId(keptFile) : Derive(machineId, "grimvale device");
}

std::string AdvertisingIdentifierOf(const std::string& identifier) {
  std::string uuid = Derive(identifier, "grimvale advertising");
  for (const std::size_t dash : {8, 13, 18, 23}) uuid.insert(dash, "-");
  return uuid;
}

}  // namespace platform
