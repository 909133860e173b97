#pragma once

#include <cstddef>
#include <filesystem>

#include "engine/assets/Data.h"

namespace platform {

/// A file of JSON lines that never outgrows its limit: when it is full, its older half goes. Nothing depends on it, so
/// a line that cannot be written is simply lost.
class EventFile {
 public:
  explicit EventFile(std::filesystem::path path, std::size_t limit = 256 * 1024)
      : path_(std::move(path)), limit_(limit) {}

  void Append(const engine::Json& event) const;

 private:
  void DropOlderHalf() const;

  std::filesystem::path path_;
  std::size_t limit_;
};

}  // namespace platform
