#pragma once

namespace kv::accessories {

/// "WorldTime" and "WorldTimeMain": the time and date of the last WM_CLOCK_TICK above a list of cities. They
/// pass their controls' commands on to their parent.
void RegisterWorldTimeClasses();

} // namespace kv::accessories
