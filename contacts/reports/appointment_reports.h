// The time planner's reports.
#pragma once

#include "platform/window/message.h"

#include <string>

namespace kv::contacts {

/// Every day from the one to the other that holds anything, with the notes of its appointments.
void PrintAppointments(Window owner, const std::string& PrintFromDate, const std::string& PrintToDate);
/// One day's appointments, its open calls, and the tasks and follow-ups that are due by then.
void PrintDaySheet(Window owner, const std::string& date);

} // namespace kv::contacts
