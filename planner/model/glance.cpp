/*
 * Gathers the taken slots of a run of days by way of a table whose index puts them in order.
 */
#include "planner/model/glance.h"

#include "planner/model/day_schedule.h"
#include "shell/support/dates.h"
#include "shell/support/times.h"

namespace kv::planner {

std::string MondayOf(std::string_view date) {
    const std::string day = IsValidDate(date) ? std::string(date) : A4TODAY();
    // A4DOW counts Sunday as 1: Monday gives (2 + 5) % 7 = 0 days back, Sunday (1 + 5) % 7 = 6.
    return AddDays(day, -((A4DOW(day) + DaysPerWeek - 2) % DaysPerWeek));
}

std::vector<Slot> ListGlanceAppointments(std::string_view firstDate, int days) {
    const PlannerTables tables;
    std::vector<Slot> slots;
    if (!tables || !CreateGlanceDayTable())
        return slots;
    const TableView rows(GlanceDayTable, DAYGLNFILTERFUNC);
    for (int day = 0; day < days; ++day) {
        const std::string date = AddDays(firstDate, day);
        // The table has just been made, so rows are kept and the days add up. A failure ends the
        // list with what was gathered before it.
        if (!BuildDaySchedule(DaySchedule::Glance, date, ScheduleStart::KeepRows))
            break;
        for (X4SEEK(rows, SlotKey(date, "")); F4STR(rows[GLNDAY::App_Date]) == date; X4SKIP(rows)) {
            if (const std::optional<Slot> slot = ReadSlot(date, F4STR(rows[GLNDAY::App_Time])))
                slots.push_back(*slot);
        }
    }
    return slots;
}

} // namespace kv::planner
