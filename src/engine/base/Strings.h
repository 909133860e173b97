#pragma once

#include <string_view>

namespace engine {

/// Cuts `text` at its first `separator`: answers what stood before it, without surrounding blanks, and leaves the rest.
constexpr std::string_view TakeUntil(std::string_view& text, char separator) {
  const std::size_t end = text.find(separator);
  std::string_view head = text.substr(0, end);
  text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  while (head.starts_with(' ')) head.remove_prefix(1);
  while (head.ends_with(' ')) head.remove_suffix(1);
  return head;
}

}  // namespace engine
