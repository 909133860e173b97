#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "engine/assets/Data.h"

namespace platform {

/// A file of JSON lines that never outgrows its limit: when it is full, its older half goes. Nothing depends on it, so
/// a line that cannot be written is simply lost, as are those for a log that is not a regular file. It is for its
/// owner only.
class EventFile {
 public:
  explicit EventFile(std::filesystem::path path, std::size_t limit = 256 * 1024)
      : path_(std::move(path)), limit_(limit) {}

  void Append(const engine::Json& event) const;

 private:
  /// Replaces the file with the newer half of its whole lines, and `line`. Throws std::system_error if it cannot.
  void KeepNewerHalfAnd(const std::string& line) const;

  std::filesystem::path path_;
  std::size_t limit_;
};

}  // namespace platform
