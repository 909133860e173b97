#include "platform/SafeFile.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

namespace platform {
namespace {

namespace fs = std::filesystem;

/// An open file.
class Descriptor {
 public:
  Descriptor(const fs::path& path, int flags)
      : path_(path), number_(open(path.c_str(), flags | O_CLOEXEC, kOwnerOnly)) {
    if (number_ < 0) Fail();
  }
  Descriptor(const Descriptor&) = delete;
  ~Descriptor() { close(number_); }

  std::string ReadAll() const {
    std::string contents;
    std::array<char, 16384> chunk{};
    while (const std::size_t count = Retrying([&] { return read(number_, chunk.data(), chunk.size()); })) {
      contents.append(chunk.data(), count);
    }
    return contents;
  }

  void WriteAll(std::string_view bytes) const {
    while (!bytes.empty()) bytes.remove_prefix(Retrying([&] { return write(number_, bytes.data(), bytes.size()); }));
  }

  void Flush() const {
    Retrying([&] { return fsync(number_); });
  }

 private:
  static constexpr mode_t kOwnerOnly = 0600;

  template <class Call>
  std::size_t Retrying(Call call) const {
    for (;;) {
      if (const auto result = call(); result >= 0) return static_cast<std::size_t>(result);
      if (errno != EINTR) Fail();
    }
  }

  [[noreturn]] void Fail() const {
    const int error = errno;
    throw std::system_error(error, std::generic_category(), path_.string());
  }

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

}  // namespace

std::string ReadWholeFile(const fs::path& file) { return Descriptor(file, O_RDONLY).ReadAll(); }

void ReplaceFile(const fs::path& file, std::string_view contents) {
  // One fixed name, so that interrupted writes do not pile up. It is made afresh: a leftover could be a link.
  const fs::path draft = file.string() + ".tmp";
  unlink(draft.c_str());
  try {
    const Descriptor output(draft, O_WRONLY | O_CREAT | O_EXCL);
    output.WriteAll(contents);
    output.Flush();
    fs::rename(draft, file);
  } catch (const std::system_error&) {
    unlink(draft.c_str());
    throw;
  }
  FlushFolderOf(file);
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
  fs::path aside = FreeName(file, label);
  fs::rename(file, aside);
  FlushFolderOf(file);
  return aside;
}

fs::path CopyFileAside(const fs::path& file, std::string_view contents, std::string_view label) {
  fs::path aside = FreeName(file, label);
  ReplaceFile(aside, contents);
  return aside;
}

}  // namespace platform
