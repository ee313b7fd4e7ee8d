/*
 * Finds the next appointment that still needs a reminder and holds it between scans.
 * WatchAppointments drops a held one whose window has passed and rescans when the last result is
 * stale; FindDueAppointment forces a rescan before it offers one. The answer comes back through
 * SnoozeAppointment, which moves the start of the window, or MarkAppointmentReminded, which flags
 * the row. While a scan is running, nothing is offered and no second scan starts.
 */
#include "shell/reminders/appointment_watch.h"

#include "planner/model/day_schedule.h"
#include "shell/data/fields.h"
#include "shell/data/filters.h"
#include "shell/data/parameters.h"
#include "shell/data/reminder_flags.h"
#include "shell/support/times.h"

#include <algorithm>

namespace kv::shell {
namespace {

constexpr int LeadMinutes = 5;
constexpr int SnoozeMinutes = 2;

HeldAppointment LoadScheduleRow(const TableHandle& rows) {
    const std::string time = F4STR(rows[APPDAY::App_Time]);
    // A 10:00 slot opens at 600 - 5 = 595. One at midnight gets -5 and so is open from the day's
    // first minute.
    const int start = MinuteOf(time) - LeadMinutes;
    // The window closes just before that of the next slot opens.
    return {F4STR(rows[APPDAY::App_Date]), time, FieldText(rows[APPDAY::App_Desc]), start,
            start + SlotMinutes - 1};
}

/// The tag does not order by the time of day, so every row is looked at. A failure leaves what was held.
bool ScanAppointmentReminders(AppointmentWatch& watch, const Moment& now) {
    const TableView rows(ReminderDayTable, APPDAYFILTERFUNC);
    std::optional<HeldAppointment> nearest;
    EngineResult moved = X4TOP(rows);
    for (; moved == R4SUCCESS; moved = X4SKIP(rows)) {
        const HeldAppointment row = LoadScheduleRow(rows);
        if (F4CHAR(rows[APPDAY::App_Flg]) == planner::RemindedFlag || row.hasPassed(now) ||
            watch.unmarked.contains(SlotKey(row.date, row.time)))
            continue;
        // At minute 600, with rows opening at 715, 655 and 595, the first is held, the second
        // replaces it, and the third, already open, replaces that and ends the loop.
        if (!nearest || row.windowStart <= std::max(nearest->windowStart, now.minute))
            nearest = row;
        if (row.windowStart <= now.minute)
            break;
    }
    if (moved == R4ERROR)
        return false;
    // A snooze holds through a rescan that finds the same appointment.
    if (nearest && watch.next && nearest->date == watch.next->date && nearest->time == watch.next->time)
        nearest->windowStart = std::max(nearest->windowStart, watch.next->windowStart);
    // Unlike a failure, a completed scan without a match clears what was held.
    watch.next = nearest;
    return true;
}

bool IsAppointmentDue(const AppointmentWatch& watch) {
    const Moment now = CurrentMoment();
    return !watch.scan.running && watch.next && watch.next->windowStart <= now.minute &&
           !watch.next->hasPassed(now);
}

void DropAppointment(AppointmentWatch& watch) {
    watch.next.reset();
    AppointmentScanValid = false;
}

} // namespace

void WatchAppointments(AppointmentWatch& watch) {
    if (watch.scan.running)
        return;
    const Moment now = CurrentMoment();
    if (watch.next && watch.next->hasPassed(now))
        DropAppointment(watch);
    ScanIfStale(watch.scan, AppointmentScanValid, now, [&] { return ScanAppointmentReminders(watch, now); });
}

std::optional<HeldAppointment> FindDueAppointment(AppointmentWatch& watch) {
    if (!IsAppointmentDue(watch))
        return std::nullopt;
    AppointmentScanValid = false; // Another copy of the program may have dealt with it.
    WatchAppointments(watch);
    return IsAppointmentDue(watch) ? watch.next : std::nullopt;
}

void SnoozeAppointment(AppointmentWatch& watch, HeldAppointment appointment) {
    // At 10:01 this gives 601 + 2 = 603. The window's end stays as it was, so a snooze that
    // reaches beyond it never falls due.
    appointment.windowStart = CurrentMoment().minute + SnoozeMinutes;
    watch.next = std::move(appointment);
}

void MarkAppointmentReminded(AppointmentWatch& watch, const HeldAppointment& appointment) {
    const std::string key = SlotKey(appointment.date, appointment.time);
    // Noted before the table is touched, so that scans skip the slot even if the seek or the store
    // fails. The key goes once the flag is stored.
    watch.unmarked.insert(key);
    DropAppointment(watch);
    const TableView rows(ReminderDayTable, APPDAYFILTERFUNC);
    if (X4SEEK(rows, key) == R4SUCCESS &&
        StoreFields(rows, D4RECNO(rows), {{APPDAY::App_Flg, planner::RemindedFlag}}))
        watch.unmarked.erase(key);
}

} // namespace kv::shell
