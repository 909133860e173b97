#include "platform/outside/EventFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/SafeFile.h"

namespace platform {
namespace {

constexpr mode_t kOwnerOnly = 0600;

/// The log, open to append to; or -1 if it cannot be, or is not a regular file. What it holds can come from a link
/// that the player opened, so it is for its owner only, however it was made.
int OpenToAppend(const std::filesystem::path& path, off_t& size) {
  // Without waiting: a named pipe with nobody reading it would hold up the game.
  const int file = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, kOwnerOnly);
  if (file < 0) return -1;
  struct stat status {};
  if (fstat(file, &status) != 0 || !S_ISREG(status.st_mode) ||
      ((status.st_mode & 07777) != kOwnerOnly && fchmod(file, kOwnerOnly) != 0)) {
    close(file);
    return -1;
  }
  size = status.st_size;
  return file;
}

}  // namespace

void EventFile::Append(const engine::Json& event) const {
  const std::string line = event.dump(-1, ' ', false, engine::Json::error_handler_t::replace) + '\n';
  if (line.size() > limit_ / 2) return;

  off_t size = 0;
  const int file = OpenToAppend(path_, size);
  if (file < 0) return;
  if (static_cast<std::size_t>(size) + line.size() <= limit_) {
    // A full disk may cut it short, and the next line would be joined to the half that was written.
    if (write(file, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
      [[maybe_unused]] const int ignored = ftruncate(file, size);
    }
    close(file);
    return;
  }
  close(file);
  KeepNewerHalfAnd(line);
}

void EventFile::KeepNewerHalfAnd(const std::string& line) const {
  try {
    const std::string whole = ReadWholeFile(path_);
    std::size_t start = 0;
    if (whole.size() > limit_ / 2) {
      // From the first line that begins in the newer half.
      const std::size_t end = whole.find('\n', whole.size() - limit_ / 2 - 1);
      start = end == std::string::npos ? whole.size() : end + 1;
    }
    ReplaceFile(path_, whole.substr(start) + line);
  } catch (const std::system_error&) {
    return;
  }
}

}  // namespace platform
