// The day at a glance: one day's appointments, due tasks, follow-ups and calls, with the note of each.
#pragma once

namespace kv::planner {

void OpenDayGlance();

} // namespace kv::planner
