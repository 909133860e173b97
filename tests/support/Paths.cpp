/*
 * Locates files in the source tree and gives each test a scratch folder that lives as long as its
 * object.
 */
#include "support/Paths.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace support {

std::filesystem::path SourcePath(const std::string& relative) { return std::filesystem::path(SOURCE_DIR) / relative; }

TempFolder::TempFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "grimvale-test-XXXXXX";
  // mkdtemp writes the unique name over the X's in place, so pattern holds the real path
  // afterwards.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
  path_ = pattern;
}

TempFolder::~TempFolder() {
  // The error code keeps remove_all from throwing out of a destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void TempFolder::Write(const std::string& file, const std::string& contents) const {
  std::filesystem::create_directories((path_ / file).parent_path());
  std::ofstream(path_ / file, std::ios::binary) << contents;
}

std::string TempFolder::Read(const std::string& file) const {
  std::ifstream stream(path_ / file, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), {}};
}

}  // namespace support
