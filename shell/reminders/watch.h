// What the watches over calls and appointments share: the time in whole minutes, and when to read a table.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace kv::shell {

struct Moment {
    std::string date;
    int minute = 0; ///< Since midnight.
};

Moment CurrentMoment();
/// Of a stored time.
int MinuteOf(std::string_view time);

/// Each failure is shown, so a table that cannot be read is not tried at every tick.
constexpr int ScanRetryMinutes = 5;

struct ScanState {
    Moment lastAsked;
    /// The clock ticks on while a scan waits for a lock or shows an error.
    bool running = false;
    /// Set while the last scan has failed.
    std::optional<int> retryAt;
};

/// Runs the scan, which answers whether it worked, unless its last result still holds. That ends when `valid`
/// is cleared, the day changes or the time is set back.
void ScanIfStale(ScanState& state, bool& valid, const Moment& now, const std::function<bool()>& scan);

} // namespace kv::shell
