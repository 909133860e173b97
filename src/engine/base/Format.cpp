/*
 * Builds each text with fmt after settling the sign of zero; the percentage goes through the short
 * form, and that through the fixed one, which does the rounding.
 */
#include "engine/base/Format.h"

#include <cmath>
#include <cstdlib>

namespace engine {

std::string FormatFloat(float value) { return fmt::format("{:.7G}", value == 0 ? 0.0f : value); }

std::string FormatFixed(double value, int decimals) {
  const double unit = std::pow(10.0, decimals);
  double scaled = value * unit;
  // 0.35f is stored as 0.34999999; seven digits make it the half that was meant.
  if (std::abs(scaled) < 1e6) scaled = std::strtod(fmt::format("{:.7g}", scaled).c_str(), nullptr);
  const double rounded = std::round(scaled) / unit;
  // -0.04 to one decimal rounds to -0, which would print as "-0.0".
  return fmt::format("{:.{}f}", rounded == 0 ? 0.0 : rounded, decimals);
}

std::string FormatShort(double value, int decimals) {
  std::string text = FormatFixed(value, decimals);
  // Without a point the zeros belong to the number: "100" must not become "1".
  if (text.find('.') == std::string::npos) return text;
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}

std::string FormatPercent(double fraction, int decimals) { return FormatShort(fraction * 100, decimals) + "%"; }

}  // namespace engine
