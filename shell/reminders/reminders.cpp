/*
 * Holds the two watches and, on each tick, lets first the calls and then the appointments raise a
 * reminder. Reminders are modal, so further ticks arrive while one is showing; the two showing
 * flags keep those from raising another. MayReadTables guards the work of a tick.
 */
#include "shell/reminders/reminders.h"

#include "contacts/phone_list/phone_list.h"
#include "platform/window/loop.h"
#include "shell/data/reminder_flags.h"
#include "shell/reminders/reminder_dialogs.h"
#include "shell/tools/tools.h"

namespace kv::shell {
namespace {

CallWatch calls;
AppointmentWatch appointments;
// A flag and not a count: the first ReminderPause to end lifts it, so two must not overlap.
bool paused = false;

bool MayReadTables() {
    return LoggedIn && !ReorganizePending && !paused && MainWindow && !IsSessionEnding();
}

bool IsReminderShowing() {
    return CallReminderShowing || AppointmentReminderShowing;
}

void RemindOfCall(const HeldCall& call) {
    CallReminderShowing = true;
    ShowReminder(call);
    CallReminderShowing = false;
    FinishCall(calls, call);
    // At once: a call put off to later must be held before the clock can jump past its time.
    if (MayReadTables())
        WatchCalls(calls);
    contacts::RefreshPhoneList();
}

void RemindOfAppointment(const HeldAppointment& appointment) {
    AppointmentReminderShowing = true;
    const ReminderAnswer answer = ShowReminder(appointment);
    AppointmentReminderShowing = false;
    // With None the appointment is neither snoozed nor marked, so its flag stays unset.
    if (answer == ReminderAnswer::Later)
        SnoozeAppointment(appointments, appointment);
    else if (answer == ReminderAnswer::Clear)
        MarkAppointmentReminded(appointments, appointment);
}

void RunCallReminder() {
    if (CallReminderShowing)
        return;
    // Runs even while an appointment's reminder is up, so that a call whose time comes meanwhile
    // is already held and can be offered afterwards.
    WatchCalls(calls);
    if (const std::optional<HeldCall> call = IsReminderShowing() ? std::nullopt : FindDueCall(calls))
        RemindOfCall(*call);
}

void RunAppointmentReminder() {
    if (AppointmentReminderShowing) {
        // The watch is not run while its reminder shows, so next is still the appointment on the
        // screen.
        if (appointments.next && appointments.next->hasPassed(CurrentMoment()))
            EndAppointmentReminder();
        return;
    }
    WatchAppointments(appointments);
    if (const std::optional<HeldAppointment> appointment =
            IsReminderShowing() ? std::nullopt : FindDueAppointment(appointments))
        RemindOfAppointment(*appointment);
}

} // namespace

void ResetReminders() {
    calls = {};
    appointments = {};
}

void RunReminders() {
    if (MayReadTables())
        RunCallReminder();
    // Asked again, since the session may have ended during a call's reminder.
    if (MayReadTables())
        RunAppointmentReminder();
}

ReminderPause::ReminderPause() {
    paused = true;
}

ReminderPause::~ReminderPause() {
    paused = false;
    // Packing renumbers the records.
    calls.next.reset();
    // Appointments are known by date and time, not by record number, so their watch can stay.
    calls.reminded.clear();
    CallScanValid = AppointmentScanValid = false;
}

} // namespace kv::shell
