// What the clock's reminders and those who change calls and appointments know of each other.
#pragma once

namespace kv {

/// Whether the next call or appointment that the clock remembers still holds. Clearing one makes it look
/// again.
inline bool CallScanValid = false;
inline bool AppointmentScanValid = false;

/// Kept by the reminders.
inline bool CallReminderShowing = false;
inline bool AppointmentReminderShowing = false;

} // namespace kv
