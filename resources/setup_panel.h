// The setup panel and the time planner's settings.
#pragma once

#include "resources/shared.h"

namespace kv {

namespace SETUP {
enum Control { TimePlanner = 112, HolidaysAndEvents, Password, Parameters, Title, Dialer };
DialogTemplate Dialog();
} // namespace SETUP

namespace SETTIME {
/// Each value's spin bar has the next id.
enum Control {
    Resolution = 151,
    BeginDay = 153,
    EndDay = 155,
    FirstDayOff = 157,
    SecondDayOff = 159,
    DaysKept = 161
};
constexpr int SpinBarOf(Control value) {
    return value + 1;
}
DialogTemplate Dialog();
} // namespace SETTIME

} // namespace kv
