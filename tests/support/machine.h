// A machine of a test's own: an empty drive C:, a clock that stands still, and disks that fail on demand.
#pragma once

#include "platform/system/clock.h"
#include "platform/system/host_file.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace kv::test {

class FakeClock : public Clock {
public:
    /// Wednesday, 10 March 2027, 09:00.
    static constexpr LocalTime Start = {2027, 3, 10, 9, 0, 0};

    FakeClock();
    ~FakeClock() override;

    /// Changes the time of day only, as setting the host's clock does.
    void set(const LocalTime& time);
    void advance(Milliseconds duration);

    LocalTime now() override;
    Milliseconds ticks() override { return ticks_; }
    void sleep(Milliseconds duration) override { advance(duration); }

private:
    std::chrono::sys_time<Milliseconds> time_;
    Milliseconds ticks_{0};
};

/// While it lives, drive C: is a fresh directory and "C:\" is current. Dates are month first, hours twelve.
/// The environment is put back as it found it, whatever the test set meanwhile.
class Machine {
public:
    Machine();
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;
    ~Machine();

    /// The host directory that holds drive C: ("c"), $XDG_DATA_HOME ("share") and $XDG_CONFIG_HOME
    /// ("config").
    const HostPath& root() const { return root_; }

    FakeClock clock;

private:
    std::vector<std::string> environment_;
    HostPath root_;
};

/// While it lives, every change to the disk fails from the given one on (0 is the first), as on a full disk.
class FailingDisk {
public:
    /// With a name, only files whose names hold it count.
    explicit FailingDisk(int firstFailure = 0, std::string name = "");
    FailingDisk(const FailingDisk&) = delete;
    FailingDisk& operator=(const FailingDisk&) = delete;
    ~FailingDisk();

    bool hasFailed() const { return failed_; }

private:
    bool failed_ = false;
};

/// Runs the action in a child process that dies just before its change number `step` to the disk.
/// False when the action ended before that.
bool RunUntilKilled(int step, const std::function<void()>& action);

/// The bytes of every file in a directory, by name.
std::map<std::string, std::string> Snapshot(std::string_view directory);
/// Makes the directory hold just these files again.
void Restore(std::string_view directory, const std::map<std::string, std::string>& snapshot);

} // namespace kv::test
