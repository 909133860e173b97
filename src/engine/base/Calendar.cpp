/*
 * Turns calendar fields into seconds since 1970 and back, counting each day as 86400 seconds. The
 * date comes from the whole days, through the standard calendar types, and the time from what is
 * left after midnight.
 */
#include "engine/base/Calendar.h"

#include <chrono>
#include <cmath>

namespace engine {
namespace {

namespace chrono = std::chrono;
constexpr double kSecondsInDay = 86400;

// Rounds down, not towards zero, so that readings before 1970 keep their day: -1 second is day -1,
// 31 December 1969.
chrono::year_month_day Civil(DateTime time) {
  return chrono::sys_days{chrono::days{static_cast<long>(std::floor(time.seconds / kSecondsInDay))}};
}

int SecondOfDay(DateTime time) { return static_cast<int>(time - time.Date()); }

}  // namespace

DateTime DateTime::From(int year, int month, int day, int hour, int minute, int second) {
  // A day past the month's end runs on: 30 February 2023 becomes 2 March.
  const chrono::sys_days date = chrono::year{year} / month / day;
  return {static_cast<double>(date.time_since_epoch().count()) * kSecondsInDay + hour * 3600 + minute * 60 + second};
}

int DateTime::Year() const { return static_cast<int>(Civil(*this).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(Civil(*this).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(Civil(*this).day())); }
int DateTime::Hour() const { return SecondOfDay(*this) / 3600; }
int DateTime::Minute() const { return SecondOfDay(*this) / 60 % 60; }
int DateTime::Second() const { return SecondOfDay(*this) % 60; }
DateTime DateTime::Date() const { return {std::floor(seconds / kSecondsInDay) * kSecondsInDay}; }
DateTime DateTime::AddDays(int days) const { return {seconds + days * kSecondsInDay}; }

}  // namespace engine
