/*
 * Copies the taken slots of a day into a table of rows, one table for today's reminders and one
 * for the glance views, and keeps the reminder rows in step with later changes. BuildDaySchedule
 * makes a whole day; UpdateTodaySchedule corrects one row by comparing it with the slot as the
 * diary now has it. Clearing AppointmentScanValid tells the reminder clock that its last scan no
 * longer holds. PurgeExpiredAppointments works apart from these, on the appointment table itself.
 */
#include "planner/model/day_schedule.h"

#include "planner/model/slots.h"
#include "shell/data/catalogue.h"
#include "shell/data/parameters.h"
#include "shell/data/reminder_flags.h"
#include "shell/data/writers.h"
#include "shell/support/dates.h"

#include <algorithm>

namespace kv::planner {
namespace {

/// The writer of a row does this too, but the clock must also forget an appointment whose row has gone.
void RescanAppointments() {
    if (!AppointmentReminderShowing)
        AppointmentScanValid = false;
}

// App_InTm holds the time in a form that sorts: as plain text, "01:00P" would come before
// "09:00A".
bool AppendGlanceRow(const Slot& slot, const TableHandle& rows) {
    return WriteFields(rows, WriteMode::Append,
                       {{GLNDAY::App_Date, slot.date},
                        {GLNDAY::App_Time, slot.time},
                        {GLNDAY::App_Desc, slot.description},
                        {GLNDAY::App_Flg, slot.frequency},
                        {GLNDAY::App_Cat, slot.category},
                        {GLNDAY::App_InTm, TimeSortKey(slot.time)}});
}

bool FillSchedule(DaySchedule schedule, const std::vector<Slot>& slots, ScheduleStart start) {
    const TableView rows(DayTable(schedule), DAYGLNFILTERFUNC);
    if (!rows || (start == ScheduleStart::EmptyFirst && D4ZAP(rows, 1, D4RECCOUNT(rows)) != R4SUCCESS))
        return false;
    return std::all_of(slots.begin(), slots.end(), [&](const Slot& slot) {
        if (slot.use == SlotUse::Free)
            return true;
        return schedule == DaySchedule::Glance ? AppendGlanceRow(slot, rows)
                                               : WriteAppointmentDayRecord(slot, rows, DayWriteMode::Append);
    });
}

// RemindedFlag takes the place of the frequency in App_Flg, so a row that carries it can be
// compared only by its description.
bool RowShows(const TableHandle& rows, const Slot& slot) {
    const char flag = F4CHAR(rows[APPDAY::App_Flg]);
    return FieldText(rows[APPDAY::App_Desc]) == slot.description &&
           (flag == slot.frequency || flag == RemindedFlag);
}

bool IsSlotTime(const WorkingDay& day, std::string_view time) {
    const std::vector<TimeOfDay> times = SlotTimes(day);
    return std::find(times.begin(), times.end(), ParseTimeText(time)) != times.end();
}

} // namespace

bool BuildDaySchedule(DaySchedule schedule, std::string_view date, ScheduleStart start) {
    const std::optional<WorkingDay> day = ReadWorkingDay();
    if (!day)
        return false;
    // Set before the early return below, so that SlotMinutes is loaded even when today's rows
    // already exist.
    SlotMinutes = day->slotMinutes;
    const bool forReminders = schedule == DaySchedule::Reminders;
    if (forReminders && ReadParameterText(KVPARAM::ScheduleDate) == date)
        return true;
    const std::optional<std::vector<Slot>> slots = ReadDaySlots(*day, date);
    if (!slots || !FillSchedule(schedule, *slots, start))
        return false;
    if (!forReminders)
        return true;
    RescanAppointments();
    // Noted last, so that a build that was cut short is made again.
    return WriteParameters({{KVPARAM::ScheduleDate, std::string(date)}});
}

bool CreateGlanceDayTable() {
    TableLayout layout = LayoutOf(ReminderDayTable);
    layout.fields.push_back({"App_Cat", 'C', 1});
    layout.fields.push_back({"App_InTm", 'C', TimeTextLength});
    layout.key = "DTOC(APP_DATE) + APP_INTM";
    return CreateTable(GlanceDayTable, layout);
}

bool UpdateTodaySchedule(std::string_view changedDate, std::string_view time) {
    const std::string today = A4TODAY();
    const std::optional<WorkingDay> day = ReadWorkingDay();
    const std::optional<Slot> slot = ReadSlot(today, time);
    if (!day || !slot)
        return false;
    const TableView rows(ReminderDayTable, APPDAYFILTERFUNC);
    const EngineResult found = X4SEEK(rows, SlotKey(today, time));
    if (found == R4ERROR)
        return false;
    // A time that the working day no longer has loses its row just as a free slot does.
    if (slot->use == SlotUse::Free || !IsSlotTime(*day, time)) {
        if (found != R4SUCCESS)
            return true;
        RescanAppointments();
        return DeleteRecord(rows, D4RECNO(rows));
    }
    // Changing a series from tomorrow's page leaves a matching row alone; a change made on today's
    // own page writes the row again even if it matches.
    if (found == R4SUCCESS && changedDate != today && RowShows(rows, *slot))
        return true;
    return WriteAppointmentDayRecord(*slot, rows, DayWriteMode::Merge);
}

bool PurgeExpiredAppointments() {
    const std::optional<LoadedParameters> settings = LoadParameters();
    if (!settings)
        return false;
    // A blank setting must not be read as "keep nothing".
    if (settings->daysKept <= 0)
        return true;
    // With 30 days kept, the cut-off is the day 30 days before today.
    const AppointmentFilter filter{.cutOffDate = AddDays(A4TODAY(), -settings->daysKept)};
    const TableView expired(AppointTable, APPOINTFILTERFUNC, &filter);
    if (!expired || !AddDeletedBlankIfEmpty(expired))
        return false;
    // The walk ends at R4EOF once the records that pass the filter are deleted, or at once when
    // there are none; any other ending is a failure.
    EngineResult moved = X4TOP(expired);
    while (moved == R4SUCCESS)
        moved = D4DELETE(expired) == R4SUCCESS ? X4SKIP(expired) : R4ERROR;
    return moved == R4EOF;
}

} // namespace kv::planner
