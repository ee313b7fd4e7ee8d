// The one source of time. Tests put their own clock in its place.
#pragma once

#include <chrono>

namespace kv {

using Milliseconds = std::chrono::milliseconds;

struct LocalTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual LocalTime now() = 0;
    virtual Milliseconds ticks() = 0;
    virtual void sleep(Milliseconds duration) = 0;
};

/// Null puts the host's clock back.
void SetClock(Clock* clock);

LocalTime GetLocalTime();
/// Never runs backwards, whatever happens to the time of day.
Milliseconds GetTickCount();
/// Dispatches no messages.
void Sleep(Milliseconds duration);

} // namespace kv
