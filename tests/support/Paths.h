#pragma once

#include <filesystem>
#include <string>

namespace support {

/// A path in the source tree, such as "assets".
std::filesystem::path SourcePath(const std::string& relative);

/// An empty folder that is removed with everything in it.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  ~TempFolder();

  const std::filesystem::path& Path() const { return path_; }
  /// Makes the folders on the way too.
  void Write(const std::string& file, const std::string& contents) const;
  /// Empty if there is no such file.
  std::string Read(const std::string& file) const;

 private:
  std::filesystem::path path_;
};

}  // namespace support
