#pragma once

#include <filesystem>
#include <string>

namespace platform {

/// 32 hex digits that stay the same on this machine: a keyed hash of its id, which must itself never be shown. A
/// machine without an id gets random ones, which are kept in the data folder and used from then on.
std::string MachineIdentifier(const std::filesystem::path& dataFolder,
                              const std::filesystem::path& machineIdFile = "/etc/machine-id");

/// A UUID that follows from a device's identifier, and from which that cannot be worked out.
std::string AdvertisingIdentifierOf(const std::string& identifier);

}  // namespace platform
