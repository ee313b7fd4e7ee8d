// What the world clocks show at a given moment.
#pragma once

#include "platform/engine/dates.h"
#include "platform/system/clock.h"

namespace kv::accessories {

struct TimeZone {
    /// Minutes ahead of the place that the table of cities is based on.
    int offset = 0;
    bool keepsSummerTime = false;

    bool operator==(const TimeZone&) const = default;
};

struct ClockTime {
    DayNumber day = 0;
    int hour = 0; ///< 0 to 23.
    int minute = 0;
    int second = 0;
    bool isAM = false;

    bool operator==(const ClockTime&) const = default;
};

/// From the third Saturday of April to the third Saturday of September, the same for every city.
bool IsSummerTime(std::string_view date);

/// The whole first minute of noon counts as morning.
ClockTime GetHomeTime(const LocalTime& now, int userTimeOffset);
/// The first second of noon counts as morning.
ClockTime GetCityTime(const LocalTime& now, int userTimeOffset, const TimeZone& home, const TimeZone& city);

/// On a 12-hour clock the hour after midnight stays 0.
int ShownHour(const ClockTime& time, bool use24HourClock);
/// "5 JAN" or "JAN 5".
std::string FormatClockDate(DayNumber day, bool monthFirst);

} // namespace kv::accessories
