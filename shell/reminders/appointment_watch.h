// Which appointment of today's schedule to remind of. Each has a window, from five minutes before its time
// until six minutes before the end of its slot, and is offered only within that.
#pragma once

#include "shell/reminders/watch.h"

#include <set>

namespace kv::shell {

struct HeldAppointment {
    std::string date;
    std::string time;
    std::string description;
    /// The window's first and last minute.
    int windowStart = 0;
    int windowEnd = 0;

    bool hasPassed(const Moment& now) const { return now.date != date || now.minute > windowEnd; }
};

struct AppointmentWatch {
    ScanState scan;
    std::optional<HeldAppointment> next;
    /// The slot keys of cleared appointments whose mark is not in the table, yet or for a failure.
    std::set<std::string> unmarked;
};

/// For every tick. It opens no table unless the next appointment must be looked for again.
void WatchAppointments(AppointmentWatch& watch);
/// The appointment whose window is open, as it is stored now.
std::optional<HeldAppointment> FindDueAppointment(AppointmentWatch& watch);

/// It comes back in two minutes, if its window is still open then.
void SnoozeAppointment(AppointmentWatch& watch, HeldAppointment appointment);
void MarkAppointmentReminded(AppointmentWatch& watch, const HeldAppointment& appointment);

} // namespace kv::shell
