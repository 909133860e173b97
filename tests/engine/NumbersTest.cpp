/*
 * Pins down how numbers become text, how they are rounded, what a random range includes and how
 * dates are counted.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "engine/base/Calendar.h"
#include "engine/base/Format.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"

namespace engine {
namespace {

TEST(Numbers, Formats) {
  // Floats keep seven significant digits, fixed text rounds 2.5 up to 3, and a negative that
  // rounds to nothing loses its sign.
  const std::pair<std::string, const char*> cases[] = {
      {Format("{1}/{0}", 6, "2"), "2/6"}, {FormatFloat(0.1f + 0.2f), "0.3"}, {FormatFloat(12345678.f), "1.234568E+07"},
      {FormatFixed(2.5, 0), "3"},         {FormatFixed(-0.2, 0), "0"},       {FormatShort(0.35f), "0.4"},
      {FormatShort(100.04), "100"},       {FormatPercent(0.125f), "12.5%"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST(Numbers, HalvesRoundToEvenAndTheLimitsHold) {
  // Unlike the fixed text above, 2.5 goes to the even 2. Values beyond int stop at its limits.
  const std::pair<double, int> cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-1.5, -2}, {1e20, INT_MAX}, {-1e20, INT_MIN}};
  for (const auto& [value, expected] : cases) EXPECT_EQ(RoundToInt(value), expected) << value;
}

TEST(Numbers, AnIntegerRangeLeavesOutItsTop) {
  Random random(7);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) seen.insert(random.Range(-1, 2));
  EXPECT_EQ(seen, (std::set{-1, 0, 1}));
  // An empty range gives its lower end.
  EXPECT_EQ(random.Range(5, 5), 5);
}

TEST(Numbers, DatesCrossALeapDay) {
  const DateTime time = DateTime::From(2028, 2, 28, 23, 59, 58).AddDays(1);
  EXPECT_EQ(
      Format("{} {} {} {}:{}:{}", time.Year(), time.Month(), time.Day(), time.Hour(), time.Minute(), time.Second()),
      "2028 2 29 23:59:58");
  // Subtracting dates gives seconds: from 23:59:58 to midnight is 2.
  EXPECT_EQ(time.Date().AddDays(1) - time, 2);
}

}  // namespace
}  // namespace engine
