#pragma once

#include "accessories/model/clock_time.h"
#include "platform/window/window.h"

#include <utility>

namespace kv::accessories {

/// Tells a clock, digital or analog, the time to show. Its detail is a ClockTime.
constexpr MessageId WM_CLOCK_TICK = WM_USER + 6;

inline void SendClockTick(Window clock, ClockTime time) {
    SendMessage(clock, {.id = WM_CLOCK_TICK, .detail = &time});
}

/// Keeps the time as the clock's window data. When it differs from the last, the clock is repainted.
inline void TakeClockTick(Window clock, const Message& tick) {
    const ClockTime& time = *static_cast<const ClockTime*>(tick.detail);
    if (std::exchange(WindowData<ClockTime>(clock), time) != time)
        InvalidateWindow(clock);
}

} // namespace kv::accessories
