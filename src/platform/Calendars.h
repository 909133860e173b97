#pragma once

#include <optional>
#include <string>

#include "engine/base/Calendar.h"

namespace platform {

/// The machine's clock and time zone.
class SystemCalendar final : public engine::Calendar {
 public:
  engine::DateTime Local() const override;
  engine::DateTime Universal() const override;
};

/// A clock that moves only when it is told to.
class ScriptedCalendar final : public engine::Calendar {
 public:
  /// `zoneSeconds` is how far local time is ahead of universal time.
  explicit ScriptedCalendar(engine::DateTime local, double zoneSeconds = 0) : start_(local), zone_(zoneSeconds) {}

  void SetElapsed(double seconds) { elapsed_ = seconds; }
  engine::DateTime Local() const override { return {start_.seconds + elapsed_}; }
  engine::DateTime Universal() const override { return {Local().seconds - zone_}; }

 private:
  engine::DateTime start_;
  double zone_;
  double elapsed_ = 0;
};

/// Reads "2027-03-01T10:00:00". Nothing if the text has another form, or names a moment that does not exist.
std::optional<engine::DateTime> ParseDateTime(const std::string& text);
/// How far the machine's time zone is ahead of universal time when its clocks show `local`, in seconds.
double ZoneSecondsAt(engine::DateTime local);

}  // namespace platform
