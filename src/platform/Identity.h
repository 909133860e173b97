#pragma once

#include <filesystem>
#include <string>

namespace platform {

struct MachineIdentity {
  std::string identifier;
  /// Where a kept id that could not be used was set aside before a new one was kept in its place, or empty.
  std::filesystem::path setAside;
};

/// 32 hex digits that stay the same on this machine: a keyed hash of its id, which must itself never be shown. A
/// machine without an id gets random ones, which are kept in the data folder and used from then on. Throws a
/// FatalError if the kept ones cannot be read, or what is kept in their place is not a regular file.
MachineIdentity MachineIdentifier(const std::filesystem::path& dataFolder,
                                  const std::filesystem::path& machineIdFile = "/etc/machine-id");

/// A UUID that follows from a device's identifier, and from which that cannot be worked out.
std::string AdvertisingIdentifierOf(const std::string& identifier);

}  // namespace platform
