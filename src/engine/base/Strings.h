#pragma once

#include <charconv>
#include <optional>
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

/// Nothing unless the whole text is one number that fits.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

}  // namespace engine
