#pragma once

#include <filesystem>

namespace platform {

/// Keeps a second copy of the game out of a data folder, where the two would overwrite each other's save. The system
/// lets go of the lock however the program ends.
class FolderLock {
 public:
  /// Makes the folder if it is missing, for its owner only. Throws a FatalError if it cannot, or if another copy holds
  /// it.
  explicit FolderLock(const std::filesystem::path& folder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

 private:
  int descriptor_ = -1;
};

}  // namespace platform
