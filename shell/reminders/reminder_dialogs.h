// The two reminders. Both are modal, and lie above the windows of every program.
#pragma once

#include "shell/reminders/appointment_watch.h"
#include "shell/reminders/call_watch.h"

namespace kv::shell {

enum class AppointmentAnswer {
    None, ///< The session has ended.
    Snooze,
    Clear,
};

AppointmentAnswer ShowAppointmentReminder(const HeldAppointment& appointment);
/// Clears the appointment reminder on show, if there is one, as its button does.
void EndAppointmentReminder();

/// Stores what the user decides about the call.
void ShowCallReminder(const HeldCall& call);

} // namespace kv::shell
