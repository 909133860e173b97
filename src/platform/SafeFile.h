#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Whole files that must survive a crash or a power cut. Each operation throws a std::system_error that names the file
// if it fails, and then has changed nothing.
namespace platform {

std::string ReadWholeFile(const std::filesystem::path& file);

/// Whenever the process or the machine stops, `file` holds either what it held before or all of `contents`. It is left
/// readable by its owner only. Only one process at a time may replace a given file.
void ReplaceFile(const std::filesystem::path& file, std::string_view contents);

/// Renames `file` to "<file>.<label>-N" with the first N that is free, and answers that path.
std::filesystem::path SetFileAside(const std::filesystem::path& file, std::string_view label);
/// Writes `contents` as ReplaceFile does to "<file>.<label>-N" with the first N that is free, and answers that path.
std::filesystem::path CopyFileAside(const std::filesystem::path& file, std::string_view contents,
                                    std::string_view label);

}  // namespace platform
