// The two reminders. Both are modal, and lie above the windows of every program.
#pragma once

#include "shell/reminders/appointment_watch.h"
#include "shell/reminders/call_watch.h"

#include <variant>

namespace kv::shell {

enum class ReminderAnswer {
    None,  ///< The session has ended.
    Later, ///< Snooze, or Hold it.
    Clear,
};

/// What a reminder is about.
using Reminded = std::variant<HeldAppointment, HeldCall>;

/// A call's reminder stores itself what the user decides about the call.
ReminderAnswer ShowReminder(const Reminded& reminded);
/// Clears the appointment reminder on show, if there is one, as its button does.
void EndAppointmentReminder();

} // namespace kv::shell
