/*
 * Builds a WorkingDay from the stored settings and walks it hour by hour to list its slot times.
 * An end hour below the begin hour is taken as the next day.
 */
#include "planner/model/working_day.h"

#include "shell/data/parameters.h"

namespace kv::planner {
namespace {

constexpr int HoursPerDay = 24;

} // namespace

std::optional<WorkingDay> ReadWorkingDay() {
    const std::optional<LoadedParameters> settings = LoadParameters();
    if (!settings)
        return std::nullopt;
    WorkingDay day{.begin = ParseTimeText(settings->dayBegin),
                   .end = ParseTimeText(settings->dayEnd),
                   .firstDayOff = settings->firstDayOff,
                   .secondDayOff = settings->secondDayOff};
    // With a damaged length of 0 the walk over the slots would never end.
    if (settings->slotMinutes > 0 && settings->slotMinutes <= MinutesPerHour)
        day.slotMinutes = settings->slotMinutes;
    return day;
}

int CountWorkingHours(TimeOfDay begin, TimeOfDay end) {
    // An end on the full hour has not begun that hour: 9:00 to 17:00 touches 9 rows but gives 8,
    // while 9:00 to 17:30 gives 9.
    return CountHourRows(begin, end) - (end.minute == 0 ? 1 : 0);
}

int CountHourRows(TimeOfDay begin, TimeOfDay end) {
    // From 22 to 6 this is 6 - 22 + 24 + 1 = 9 rows.
    return end.hour - begin.hour + (end.hour < begin.hour ? HoursPerDay : 0) + 1;
}

std::vector<TimeOfDay> SlotTimes(const WorkingDay& day) {
    std::vector<TimeOfDay> times;
    const int rows = CountHourRows(day.begin, day.end);
    for (int row = 0; row < rows; ++row) {
        // The last row stops at the end's minute. With 20 minute slots, 8:30 to 10:15 gives 8:30,
        // 8:50, 9:00, 9:20, 9:40 and 10:00.
        const int lastMinute = row == rows - 1 ? day.end.minute : MinutesPerHour - 1;
        for (int minute = row == 0 ? day.begin.minute : 0; minute <= lastMinute; minute += day.slotMinutes)
            times.push_back({(day.begin.hour + row) % HoursPerDay, minute});
    }
    return times;
}

} // namespace kv::planner
