#include "platform/SafeFile.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <system_error>
#include <utility>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kOwnerOnly = 0600;
constexpr mode_t kOwnersFolder = 0700;

/// What stands where a regular file was expected.
enum class Kind { NamedPipe = 1, Socket, Device, Folder, Other };

class KindCategory final : public std::error_category {
 public:
  const char* name() const noexcept override { return "file kind"; }
  std::string message(int kind) const override {
    switch (static_cast<Kind>(kind)) {
      case Kind::NamedPipe: return "is a named pipe";
      case Kind::Socket: return "is a socket";
      case Kind::Device: return "is a device";
      case Kind::Folder: return "is a folder";
      case Kind::Other: break;
    }
    return "is not a regular file";
  }
};

/// Throws unless `mode` is a regular file's.
void RequireRegular(const fs::path& file, mode_t mode) {
  static const KindCategory category;
  const auto fail = [&](Kind kind) { throw std::system_error(static_cast<int>(kind), category, file.string()); };
  if (S_ISREG(mode)) return;
  if (S_ISFIFO(mode)) fail(Kind::NamedPipe);
  if (S_ISSOCK(mode)) fail(Kind::Socket);
  if (S_ISCHR(mode) || S_ISBLK(mode)) fail(Kind::Device);
  if (S_ISDIR(mode)) fail(Kind::Folder);
  fail(Kind::Other);
}

[[noreturn]] void FailOn(const fs::path& path) {
  const int error = errno;
  throw std::system_error(error, std::generic_category(), path.string());
}

/// An open file.
class Descriptor {
 public:
  Descriptor(const fs::path& path, int flags)
      : path_(path), number_(open(path.c_str(), flags | O_CLOEXEC | O_NOCTTY, kOwnerOnly)) {
    if (number_ < 0) Fail();
    // The mode of a new file went through the umask, which may have left it open to others or closed to its owner.
    if ((flags & O_CREAT) != 0 && fchmod(number_, kOwnerOnly) != 0) Fail();
  }
  Descriptor(const Descriptor&) = delete;
  ~Descriptor() { close(number_); }

  /// One that is open without waiting, and refused unless it is a regular file. With O_CREAT one that is missing is
  /// made.
  static Descriptor Regular(const fs::path& path, int flags) {
    // Opening some devices does something, so a file is looked at first. Whatever takes its place in the meantime
    // is still not waited on, and is refused.
    struct stat before {};
    if (stat(path.c_str(), &before) == 0) {
      RequireRegular(path, before.st_mode);
    } else if (errno != ENOENT || (flags & O_CREAT) == 0) {
      FailOn(path);
    }
    Descriptor file(path, flags | O_NONBLOCK);
    RequireRegular(path, file.Status().st_mode);
    return file;
  }

  struct stat Status() const {
    struct stat status {};
    if (fstat(number_, &status) != 0) Fail();
    return status;
  }

  std::string ReadAll() const {
    std::string contents;
    contents.reserve(static_cast<std::size_t>(Status().st_size));
    std::array<char, 16384> chunk{};
    while (const std::size_t count = Retrying([&] { return read(number_, chunk.data(), chunk.size()); })) {
      contents.append(chunk.data(), count);
    }
    return contents;
  }

  void WriteAll(std::string_view bytes) const {
    while (!bytes.empty()) bytes.remove_prefix(Retrying([&] { return write(number_, bytes.data(), bytes.size()); }));
  }

  /// Cuts the file back to that many bytes.
  void Truncate(off_t size) const {
    Retrying([&] { return ftruncate(number_, size); });
  }

  void Flush() const {
    Retrying([&] { return fsync(number_); });
  }

 private:
  Descriptor(Descriptor&& other) noexcept : path_(std::move(other.path_)), number_(std::exchange(other.number_, -1)) {}

  template <class Call>
  std::size_t Retrying(Call call) const {
    for (;;) {
      if (const auto result = call(); result >= 0) return static_cast<std::size_t>(result);
      if (errno != EINTR) Fail();
    }
  }

  [[noreturn]] void Fail() const { FailOn(path_); }

  fs::path path_;
  int number_;
};

/// Makes a rename last. Not every file system can, and the rename has happened either way.
void FlushFolderOf(const fs::path& file) {
  try {
    Descriptor(fs::absolute(file).parent_path(), O_RDONLY | O_DIRECTORY).Flush();
  } catch (const std::system_error&) {
    return;
  }
}

/// The file that a write to `file` lands in: itself, or the end of the links that it starts. Each link is read as the
/// system reads it, from the folder that holds it, and as many of them in a row as the system follows.
fs::path EndOfLinks(const fs::path& file) {
  constexpr int kMostLinks = 40;
  fs::path end = file;
  for (int links = 0; links <= kMostLinks; ++links) {
    struct stat status {};
    if (lstat(end.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return end;
    std::array<char, PATH_MAX> target{};
    const ssize_t length = readlink(end.c_str(), target.data(), target.size());
    if (length < 0) FailOn(end);
    if (static_cast<std::size_t>(length) == target.size()) {
      errno = ENAMETOOLONG;
      FailOn(end);
    }
    const fs::path next(std::string(target.data(), static_cast<std::size_t>(length)));
    end = next.is_absolute() ? next : end.parent_path() / next;
  }
  errno = ELOOP;
  FailOn(file);
}

}  // namespace

std::string ReadWholeFile(const fs::path& file) { return Descriptor::Regular(file, O_RDONLY).ReadAll(); }

void AppendToFile(const fs::path& file, std::string_view text) {
  // Made for its owner only, and one that was open to others is closed to them.
  const Descriptor output = Descriptor::Regular(file, O_WRONLY | O_APPEND | O_CREAT);
  const off_t size = output.Status().st_size;
  try {
    output.WriteAll(text);
  } catch (const std::system_error&) {
    // A full disk may have cut it short, and what comes next would be joined to the part that was written.
    output.Truncate(size);
    throw;
  }
}

void ReplaceFile(const fs::path& file, std::string_view contents) {
  const fs::path target = EndOfLinks(file);
  // One fixed name, so that interrupted writes do not pile up. It is made afresh: a leftover could be a link.
  const fs::path draft = target.string() + ".tmp";
  unlink(draft.c_str());
  try {
    const Descriptor output(draft, O_WRONLY | O_CREAT | O_EXCL);
    output.WriteAll(contents);
    output.Flush();
    fs::rename(draft, target);
  } catch (const std::system_error&) {
    unlink(draft.c_str());
    throw;
  }
  FlushFolderOf(target);
}

namespace {

fs::path FreeName(const fs::path& file, std::string_view label) {
  for (int number = 1;; ++number) {
    fs::path aside = fmt::format("{}.{}-{}", file.string(), label, number);
    if (!fs::exists(fs::symlink_status(aside))) return aside;
  }
}

}  // namespace

fs::path SetFileAside(const fs::path& file, std::string_view label) {
  if (fs::is_symlink(fs::symlink_status(file))) return CopyFileAside(file, ReadWholeFile(file), label);
  fs::path aside = FreeName(file, label);
  fs::rename(file, aside);
  // Whatever it was open to before, it is the player's as much as what the game writes. Its owner can always do this.
  chmod(aside.c_str(), kOwnerOnly);
  FlushFolderOf(file);
  return aside;
}

fs::path CopyFileAside(const fs::path& file, std::string_view contents, std::string_view label) {
  fs::path aside = FreeName(file, label);
  ReplaceFile(aside, contents);
  return aside;
}

void CreateFolders(const fs::path& folder) {
  const fs::path whole = fs::absolute(folder);
  std::error_code missing;
  if (fs::is_directory(whole, missing)) return;
  if (whole.has_relative_path()) CreateFolders(whole.parent_path());
  if (mkdir(whole.c_str(), kOwnersFolder) != 0) {
    // Another process may just have made it.
    if (errno == EEXIST && fs::is_directory(whole, missing)) return;
    FailOn(whole);
  }
  // As a new file's, the mode went through the umask.
  if (chmod(whole.c_str(), kOwnersFolder) != 0) FailOn(whole);
}

}  // namespace platform
