/*
 * Locks the data folder itself, without a separate lock file, through a descriptor that stays open
 * from the constructor to the destructor.
 */
#include "platform/FolderLock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <system_error>

#include "engine/scene/Faults.h"
#include "platform/SafeFile.h"

namespace platform {

FolderLock::FolderLock(const std::filesystem::path& folder) {
  const auto fail = [&](std::string_view reason) {
    throw engine::FatalError(fmt::format("{}: {}", folder.string(), reason));
  };
  try {
    CreateFolders(folder);
  } catch (const std::system_error& error) {
    fail(error.code().message());
  }

  // Without O_CLOEXEC, a program started from the game would inherit the descriptor and could hold
  // the lock after the game has ended.
  descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor_ < 0) fail(std::strerror(errno));
  // A file system that has no locks is no reason not to play.
  if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    // The destructor does not run for a constructor that throws, so the descriptor is closed here.
    close(descriptor_);
    fail("another copy of the game is using this data folder");
  }
}

FolderLock::~FolderLock() { close(descriptor_); }

}  // namespace platform
