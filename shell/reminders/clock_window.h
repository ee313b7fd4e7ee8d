// The digital clock at the top of the tool bar. Its timer also drives the reminders.
#pragma once

#include <string_view>

namespace kv::shell {

constexpr std::string_view ClockClass = "ClockKorvane";

/// With the class that the reminders need.
void RegisterClockClasses();

} // namespace kv::shell
