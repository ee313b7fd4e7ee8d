/*
 * Gives the watches their clock and decides when a table must be read again: after an
 * invalidation, on a new day, when the clock was set back, or when a retry is due.
 */
#include "shell/reminders/watch.h"

#include "platform/system/clock.h"
#include "shell/support/dates.h"
#include "shell/support/times.h"

namespace kv::shell {

Moment CurrentMoment() {
    const LocalTime now = GetLocalTime();
    return {MakeDate(now.year, now.month, now.day), TimeOfDay{now.hour, now.minute}.minutesSinceMidnight()};
}

int MinuteOf(std::string_view time) {
    return ParseTimeText(time).minutesSinceMidnight();
}

void ScanIfStale(ScanState& state, bool& valid, const Moment& now, const std::function<bool()>& scan) {
    const bool holds = valid && now.date == state.lastAsked.date && now.minute >= state.lastAsked.minute &&
                       !(state.retryAt && now.minute >= *state.retryAt);
    state.lastAsked = now;
    if (holds)
        return;
    // Set before the scan, so that an invalidation arriving during it is not overwritten.
    valid = state.running = true;
    const bool worked = scan();
    state.running = false;
    state.retryAt = worked ? std::nullopt : std::optional(CurrentMoment().minute + ScanRetryMinutes);
}

} // namespace kv::shell
