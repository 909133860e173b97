#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Whole files that must survive a crash or a power cut, and that belong to the player alone. Each operation throws a
// std::system_error that names the file if it fails, and then has changed nothing.
namespace platform {

/// Refuses anything there but a regular file, whether it stands there or a link leads to it, without ever waiting on
/// it: the error of a named pipe, a socket, a device or a folder says which it is ("<file>: is a named pipe").
std::string ReadWholeFile(const std::filesystem::path& file);

/// Adds `text` to the end of `file`, whole or not at all, and leaves the file readable by its owner only. What is not a
/// regular file is refused as ReadWholeFile does. Unlike ReplaceFile it does not sync, and a crash may lose the text.
void AppendToFile(const std::filesystem::path& file, std::string_view text);

/// Whenever the process or the machine stops, `file` holds either what it held before or all of `contents`. It is left
/// readable by its owner only. A link stays a link: what it leads to is replaced, as a link that leads to a link and
/// so on. Only one process at a time may replace a given file.
void ReplaceFile(const std::filesystem::path& file, std::string_view contents);

/// Renames `file` to "<file>.<label>-N" with the first N that is free, readable by its owner only, and answers that
/// path. A link stays where it is, so that what is written next goes where it leads: what it leads to is copied aside
/// instead.
std::filesystem::path SetFileAside(const std::filesystem::path& file, std::string_view label);
/// Writes `contents` as ReplaceFile does to "<file>.<label>-N" with the first N that is free, and answers that path.
std::filesystem::path CopyFileAside(const std::filesystem::path& file, std::string_view contents,
                                    std::string_view label);

/// Makes the folder and those on the way that are missing, each for its owner only. One that is there keeps its mode.
void CreateFolders(const std::filesystem::path& folder);

}  // namespace platform
