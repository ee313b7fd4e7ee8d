// The world-time clocks, and the dialog that sets their time.
#pragma once

#include "resources/shared.h"

namespace kv {

namespace WCLOCK {
constexpr std::string_view CityClockClass = "WorldTime";
constexpr std::string_view HomeClockClass = "WorldTimeMain";
constexpr std::string_view AnalogClockClass = "AnalogClock";

/// The clocks are the controls 0 to 4. A clock's list has the id CityList plus the clock's own.
enum Control { Home = 4, Set = 704, Reset = 804, CityList = 2000, AnalogClock = 10000 };
DialogTemplate Dialog(Size size);
/// What lies inside a clock.
Controls ClockControls(int clock);
} // namespace WCLOCK

namespace TIME_SET {
DialogTemplate Dialog();
}

} // namespace kv
