#include "menus/Countdown.h"

#include "engine/base/Format.h"
#include "engine/scene/Time.h"

namespace game {

using namespace engine;  // NOLINT(google-build-using-namespace)

namespace {

constexpr int kLastHour = 23;
/// Seconds in a minute, and minutes in an hour.
constexpr int kSixty = 60;

/// Takes one off a part of the time, and answers whether it had to borrow from the next larger part.
bool Borrows(int& part, int highest = kSixty - 1) {
  if (--part >= 0) return false;
  part = highest;
  return true;
}

}  // namespace

Routine CountMinutesToMidnight(ShowTimeLeft show, std::function<void()> midnight) {
  const DateTime now = Time::Local();
  int hour = kLastHour - now.Hour();
  int minute = kSixty - now.Minute();
  while (hour >= 0) {
    show(Format("{0}H{1}min", hour, minute));
    co_await Seconds(kSixty);
    if (Borrows(minute)) --hour;
  }
  midnight();
}

Routine CountSecondsToMidnight(ShowTimeLeft show) {
  const DateTime now = Time::Local();
  int hour = kLastHour - now.Hour();
  int minute = kSixty - 1 - now.Minute();
  int second = kSixty - now.Second();
  while (true) {
    show(Format("{0}H{1}min{2}s", hour, minute, second));
    co_await Seconds(1);
    if (Borrows(second) && Borrows(minute)) Borrows(hour, kLastHour);
  }
}

}  // namespace game
