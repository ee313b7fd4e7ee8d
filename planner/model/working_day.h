// The working day, and how it is cut into time slots.
#pragma once

#include "shell/support/times.h"

#include <optional>
#include <vector>

namespace kv::planner {

struct WorkingDay {
    TimeOfDay begin;
    /// The last slot starts at this time. An end before the begin lies past midnight.
    TimeOfDay end;
    int slotMinutes = MinutesPerHour; ///< 1 to 60.
    /// The weekly days off, 1 Sunday to 7 Saturday.
    int firstDayOff = 0;
    int secondDayOff = 0;

    bool isDayOff(int weekday) const { return weekday == firstDayOff || weekday == secondDayOff; }
};

/// Nothing when the settings cannot be read.
std::optional<WorkingDay> ReadWorkingDay();

/// The hours from the one to the other, round the clock; the last counts when it has begun.
int CountWorkingHours(TimeOfDay begin, TimeOfDay end);
/// How many hours of the clock the time touches from the one to the other, both included.
int CountHourRows(TimeOfDay begin, TimeOfDay end);

/// When the day's slots start. Every hour after the first starts a slot, whatever minute the day began at.
std::vector<TimeOfDay> SlotTimes(const WorkingDay& day);

} // namespace kv::planner
