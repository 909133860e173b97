#pragma once

#include <functional>
#include <string>

#include "engine/routine/Routine.h"

// The time left until local midnight, when the day's offers come back. A countdown reads the clock once and then counts
// scaled time. Its smallest unit includes the one that has begun, so it can start at 60.
namespace game {

using ShowTimeLeft = std::function<void(const std::string&)>;

/// Shows "13H35min" at once and after every minute. A minute after "0H0min" it calls `midnight` and ends.
engine::Routine CountMinutesToMidnight(ShowTimeLeft show, std::function<void()> midnight);

/// Shows "5H7min9s" at once and after every second, and goes on into the next day.
engine::Routine CountSecondsToMidnight(ShowTimeLeft show);

}  // namespace game
