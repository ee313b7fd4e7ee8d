// "AppointCal#KV", the calendar's grid of days. It shows PlannerDate's month, with that day selected, and
// asks its dialog for the diary on a double click.
#pragma once

#include "platform/window/window.h"

namespace kv::planner {

void RegisterAppointCalClass();
/// Reads the month afresh, after PlannerDate or the tables have changed.
void LoadMonthGrid(Window grid);
/// Turns that many months on, or back.
void StepMonthGrid(Window grid, int months);

} // namespace kv::planner
