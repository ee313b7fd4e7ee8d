#pragma once

namespace kv::accessories {

/// "AnalogClock": a round face, as large as its window allows, with the time of its last WM_CLOCK_TICK.
void RegisterAnalogClockClass();

} // namespace kv::accessories
