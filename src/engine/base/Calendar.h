#pragma once

namespace engine {

/// A reading of a wall clock, without a time zone.
struct DateTime {
  /// Since the clock showed midnight on 1 January 1970.
  double seconds = 0;

  static DateTime From(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  /// The midnight that began this day.
  DateTime Date() const;
  DateTime AddDays(int days) const;

  /// The seconds between two readings.
  friend double operator-(DateTime later, DateTime earlier) { return later.seconds - earlier.seconds; }
};

/// Where the date comes from: the system's clock in the game, a scripted one in the driver.
class Calendar {
 public:
  virtual ~Calendar() = default;
  virtual DateTime Local() const = 0;
  virtual DateTime Universal() const = 0;
};

}  // namespace engine
