/*
 * Reads the machine's clock and time zone through the C library, and turns text into a moment.
 */
#include "platform/Calendars.h"

#include <chrono>
#include <ctime>

namespace platform {

using engine::DateTime;

DateTime SystemCalendar::Local() const {
  const DateTime universal = Universal();
  const auto now = static_cast<std::time_t>(universal.seconds);
  std::tm local{};
  localtime_r(&now, &local);
  return {universal.seconds + static_cast<double>(local.tm_gmtoff)};
}

DateTime SystemCalendar::Universal() const {
  return {std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count()};
}

std::optional<DateTime> ParseDateTime(const std::string& text) {
  std::tm read{};
  const char* rest = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &read);
  // `rest` points behind the last character read, so text after the seconds is refused too.
  if (!rest || *rest) return std::nullopt;
  const DateTime time =
      DateTime::From(read.tm_year + 1900, read.tm_mon + 1, read.tm_mday, read.tm_hour, read.tm_min, read.tm_sec);
  // strptime checks the day only against 31, so "2027-02-30T10:00:00" gets this far. A day that
  // comes back changed gives such a date away.
  if (time.Day() != read.tm_mday) return std::nullopt;
  return time;
}

double ZoneSecondsAt(DateTime local) {
  const auto reading = static_cast<std::time_t>(local.seconds);
  std::tm fields{};
  gmtime_r(&reading, &fields);
  // With -1, mktime finds out by itself whether summer time holds. Where clocks are two hours
  // ahead, a reading of 10:00 is 08:00 universal, and the difference is 7200.
  fields.tm_isdst = -1;
  return static_cast<double>(reading - std::mktime(&fields));
}

}  // namespace platform
