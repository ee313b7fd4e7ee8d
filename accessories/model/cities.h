// The cities of WRLDTIME, and which of them each clock shows.
#pragma once

#include "accessories/model/clock_time.h"

#include <string>
#include <vector>

namespace kv::accessories {

/// The clocks 0 to 3 are the city clocks.
constexpr int HomeClock = 4;
constexpr int ClockCount = 5;

struct City {
    std::string name;
    TimeZone zone;

    bool operator==(const City&) const = default;
};

/// In alphabetical order. A clock's city is remembered as its position in this list.
std::vector<City> ListCities();

int LoadClockCity(int clock);
[[nodiscard]] bool SaveClockCity(int position, int clock);
/// Also bases every city's offset on the new home, all or nothing. The new home takes over the summer time
/// that the home clock goes by.
[[nodiscard]] bool ChangeHomeCity(int position, bool homeKeepsSummerTime);

} // namespace kv::accessories
