#include "platform/system/clock.h"

#include <ctime>
#include <thread>

namespace kv {
namespace {

class HostClock : public Clock {
public:
    LocalTime now() override {
        const std::time_t time = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
        std::tm local{};
        tzset(); // A traveller's time zone changes while the program runs.
        localtime_r(&time, &local);
        return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                local.tm_hour,        local.tm_min,     local.tm_sec};
    }

    Milliseconds ticks() override {
        return std::chrono::duration_cast<Milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
    }

    void sleep(Milliseconds duration) override { std::this_thread::sleep_for(duration); }
};

HostClock hostClock;
Clock* currentClock = &hostClock;

} // namespace

void SetClock(Clock* clock) {
    currentClock = clock != nullptr ? clock : &hostClock;
}

LocalTime GetLocalTime() {
    return currentClock->now();
}

Milliseconds GetTickCount() {
    return currentClock->ticks();
}

void Sleep(Milliseconds duration) {
    currentClock->sleep(duration);
}

} // namespace kv
