/*
 * Appends JSON events as lines to a size-limited file, and rewrites it from its newer lines once
 * the next one would not fit.
 */
#include "platform/outside/EventFile.h"

#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/SafeFile.h"

namespace platform {

void EventFile::Append(const engine::Json& event) const {
  const std::string line = event.dump(-1, ' ', false, engine::Json::error_handler_t::replace) + '\n';
  // The rewrite keeps at most half the limit of old text and adds this line, so a longer line
  // could break the limit.
  if (line.size() > limit_ / 2) return;

  std::error_code missing;
  const std::uintmax_t size = std::filesystem::file_size(path_, missing);
  try {
    if (!missing && size + line.size() > limit_) {
      KeepNewerHalfAnd(line);
    } else {
      AppendToFile(path_, line);
    }
  } catch (const std::system_error&) {
    return;
  }
}

void EventFile::KeepNewerHalfAnd(const std::string& line) const {
  const std::string whole = ReadWholeFile(path_);
  std::size_t start = 0;
  if (whole.size() > limit_ / 2) {
    // From the first line that begins in the newer half.
    const std::size_t end = whole.find('\n', whole.size() - limit_ / 2 - 1);
    // Without a line break in the newer half no whole line starts there, and nothing old is kept.
    start = end == std::string::npos ? whole.size() : end + 1;
  }
  ReplaceFile(path_, whole.substr(start) + line);
}

}  // namespace platform
