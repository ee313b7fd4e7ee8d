// The Time Planner tool. It opens on the month calendar, for which the diary stands in while it is open.
#pragma once

namespace kv::planner {

void RegisterTimePlannerClasses();
void OpenTimePlanner();

} // namespace kv::planner
