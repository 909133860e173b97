#include "engine/base/Log.h"

#include <fmt/core.h>

#include <cstdio>
#include <string>

namespace engine::logging {
namespace {

bool isOn = true;

/// How many bytes a UTF-8 sequence with this first byte has; 0 for a byte that cannot begin one.
std::size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead < 0xc2) return 0;
  if (lead < 0xe0) return 2;
  if (lead < 0xf0) return 3;
  return lead < 0xf5 ? 4 : 0;
}

/// Bytes that are not UTF-8 as \xNN, and control characters as \u00NN, as JSON writes them: a line may carry a file's
/// name or text from the settings, which must not be able to move the cursor or retitle the terminal.
std::string Printable(std::string_view line) {
  std::string text;
  for (std::size_t at = 0; at < line.size();) {
    const auto lead = static_cast<unsigned char>(line[at]);
    const std::size_t length = SequenceLength(lead);
    char32_t character = length == 1 ? lead : lead & (0x7fu >> length);
    bool whole = length > 0 && at + length <= line.size();
    for (std::size_t next = 1; whole && next < length; ++next) {
      const auto byte = static_cast<unsigned char>(line[at + next]);
      whole = (byte & 0xc0u) == 0x80u;
      character = character << 6 | (byte & 0x3fu);
    }
    if (!whole) {
      text += fmt::format("\\x{:02x}", lead);
      ++at;
    } else if (character < 0x20 || (character >= 0x7f && character < 0xa0)) {
      text += fmt::format("\\u{:04x}", static_cast<unsigned>(character));
      at += length;
    } else {
      text += line.substr(at, length);
      at += length;
    }
  }
  return text;
}

// Not fmt::print, which throws when standard error is closed.
void Print(std::string_view label, std::string_view line) {
  const std::string text = std::string(label).append(Printable(line)).append("\n");
  std::fwrite(text.data(), 1, text.size(), stderr);
}

}  // namespace

void SetEnabled(bool enabled) { isOn = enabled; }
bool Enabled() { return isOn; }

void Info(std::string_view line) {
  if (isOn) Print("", line);
}

void Error(std::string_view line) {
  if (isOn) Print("error: ", line);
}

void Report(std::string_view line) { Print("", line); }

}  // namespace engine::logging
