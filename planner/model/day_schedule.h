// Day schedules: tables with one row for each slot of a day that is taken. APPDAY is today's, from which the
// reminders come; $GLNDAY serves the glance views. False always means a failure that has been shown.
#pragma once

#include "shell/data/tables.h"

#include <string_view>

namespace kv::planner {

/// The App_Flg of a row of APPDAY whose reminder has been dealt with.
constexpr char RemindedFlag = 'O';

enum class ScheduleStart { EmptyFirst, KeepRows };

/// Loads SlotMinutes and adds the day's rows. The reminders' schedule is built only once for a date.
bool BuildDaySchedule(DaySchedule schedule, std::string_view date,
                      ScheduleStart start = ScheduleStart::EmptyFirst);
/// Makes $GLNDAY anew, which must not be open.
[[nodiscard]] bool CreateGlanceDayTable();

/// After a change to that slot, makes APPDAY's row of the time what today's diary shows. A series reaches
/// today from any day's page, but a row that such a change does not concern keeps its RemindedFlag.
[[nodiscard]] bool UpdateTodaySchedule(std::string_view changedDate, std::string_view time);

/// Deletes the single appointments that are as old as the settings let them get.
bool PurgeExpiredAppointments();

} // namespace kv::planner
