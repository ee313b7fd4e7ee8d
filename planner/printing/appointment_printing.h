// "Appointment Printing": the day sheet, the month planner or a list. The dialog stays open after each print.
#pragma once

#include "platform/window/message.h"

namespace kv::planner {

/// The day sheet is that of WorkingDate, the month that of PlannerDate.
void OpenAppointmentPrintDialog(Window owner);

} // namespace kv::planner
