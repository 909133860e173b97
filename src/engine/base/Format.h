#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

// Numbers as the player reads them. Shown decimals round halves away from zero.
namespace engine {

/// Fills the "{0}", "{1}" of a text that comes from data.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  return fmt::vformat(pattern, fmt::make_format_args(args...));
}

/// At most seven significant digits: "0.3", "12", "1.234568E+07".
std::string FormatFloat(float value);
/// Exactly that many decimals: "f0" is FormatFixed(value, 0).
std::string FormatFixed(double value, int decimals);
/// At most that many decimals: "0.#" is FormatShort(value, 1).
std::string FormatShort(double value, int decimals = 1);
/// A fraction as a percentage with at most that many decimals: "0.#%".
std::string FormatPercent(double fraction, int decimals = 1);

}  // namespace engine
