// Raises the reminders, one at a time, over whatever else is going on.
#pragma once

namespace kv::shell {

/// Forgets all that is known about calls and appointments.
void ResetReminders();
/// For every tick of the clock, also those that come while it runs. It returns when its reminder has ended.
void RunReminders();

/// While it lives, no reminder is raised and no table is read for one. Afterwards both tables are read again.
class ReminderPause {
public:
    ReminderPause();
    ReminderPause(const ReminderPause&) = delete;
    ReminderPause& operator=(const ReminderPause&) = delete;
    ~ReminderPause();
};

} // namespace kv::shell
