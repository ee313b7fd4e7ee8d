// What the day and the week at a glance list.
#pragma once

#include "planner/model/slots.h"

#include <vector>

namespace kv::planner {

/// The Monday of the week that holds the date, or of this week for a date that is not valid.
std::string MondayOf(std::string_view date);

/// The taken slots of that many days, day by day and in the order of their times. They pass through $GLNDAY,
/// which is made anew each time, since another copy of the program may have removed it.
std::vector<Slot> ListGlanceAppointments(std::string_view firstDate, int days);

} // namespace kv::planner
