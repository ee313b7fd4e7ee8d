// The week at a glance: Monday to Sunday of the week that holds the calendar's day.
#pragma once

namespace kv::planner {

void OpenWeekGlance();

} // namespace kv::planner
