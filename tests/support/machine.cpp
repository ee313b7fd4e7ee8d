/*
 * Gives a test its own directory tree, environment and clock, and makes file operations fail or
 * kill the process at a chosen step. Machine points the home variables into a temporary directory
 * and undoes that at its end. FakeClock, FailingDisk and RunUntilKilled work through process-wide
 * hooks, so one clock and one file hook are in force at a time. Snapshot and Restore let a test
 * repeat an action from the same files.
 */
#include "tests/support/machine.h"

#include "platform/system/drives.h"
#include "platform/system/files.h"
#include "platform/system/profile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

namespace kv::test {

using namespace std::chrono;

FakeClock::FakeClock() {
    set(Start);
    SetClock(this);
}

FakeClock::~FakeClock() {
    SetClock(nullptr);
}

void FakeClock::set(const LocalTime& time) {
    // Leaves ticks_ alone, so intervals measured in ticks don't jump when the date is set.
    time_ = sys_days(year(time.year) / time.month / time.day) + hours(time.hour) + minutes(time.minute) +
            seconds(time.second);
}

void FakeClock::advance(Milliseconds duration) {
    time_ += duration;
    ticks_ += duration;
}

LocalTime FakeClock::now() {
    // The whole days give the date and the remainder the time of day.
    const year_month_day date(floor<days>(time_));
    const hh_mm_ss time(time_ - floor<days>(time_));
    return {int(date.year()),          int(unsigned(date.month())), int(unsigned(date.day())),
            int(time.hours().count()), int(time.minutes().count()), int(time.seconds().count())};
}

Machine::Machine() {
    // Copied before the first setenv below, since the destructor restores exactly this list.
    for (char** each = environ; *each != nullptr; ++each)
        environment_.emplace_back(*each);
    std::string name = std::filesystem::temp_directory_path() / "korvane-test-XXXXXX";
    // mkdtemp replaces the X's within name and creates the directory.
    root_ = mkdtemp(name.data());
    setenv("KORVANE_HOME", (root_ / "c").c_str(), 1);
    setenv("XDG_DATA_HOME", (root_ / "share").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (root_ / "config").c_str(), 1);
    PrepareWindowsDirectory();
    WriteProfileString("intl", "iDate", "0");
    WriteProfileString("intl", "iTime", "0");
    SetCurrentDirectory("C:\\");
}

Machine::~Machine() {
    // $KORVANE_KEEP_TEST_DATA names a directory that takes the machine over, for a look at its files.
    std::error_code ignored;
    // Read before clearenv. After a successful rename nothing is left to remove; when it fails,
    // the directory is deleted as usual.
    if (const char* keep = std::getenv("KORVANE_KEEP_TEST_DATA"))
        std::filesystem::rename(root_, keep / root_.filename(), ignored);
    std::filesystem::remove_all(root_, ignored);
    // Clearing first also drops variables that the test has added.
    clearenv();
    for (const std::string& variable : environment_) {
        // Splits at the first sign: "A=b=c" gives "A" and "b=c".
        const std::size_t equals = variable.find('=');
        setenv(variable.substr(0, equals).c_str(), variable.substr(equals + 1).c_str(), 1);
    }
}

FailingDisk::FailingDisk(int firstFailure, std::string name) {
    SetFileFaultHook(
        [this, left = firstFailure, name = std::move(name)](FileOperation, const HostPath& path) mutable {
            // Files with other names don't use up the count. With 2, two matching changes pass and
            // the third and all later ones fail. An empty name matches every file.
            if (path.filename().string().find(name) == std::string::npos || left-- > 0)
                return 0;
            failed_ = true;
            return ENOSPC;
        });
}

FailingDisk::~FailingDisk() {
    SetFileFaultHook(nullptr);
}

bool RunUntilKilled(int step, const std::function<void()>& action) {
    const pid_t child = fork();
    if (child == 0) {
        // With a step of 2, two changes pass and the third is never made. The count runs down in
        // the child's memory, so the caller's stays as it was.
        SetFileFaultHook([&](FileOperation, const HostPath&) { return step-- == 0 ? raise(SIGKILL) : 0; });
        action();
        // Leaves without running the test's destructors or the rest of the test in the child.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    EXPECT_TRUE(killed || status == 0) << "the child crashed";
    return killed;
}

std::map<std::string, std::string> Snapshot(std::string_view directory) {
    std::map<std::string, std::string> files;
    // A file that can't be read is recorded as empty.
    for (const std::string& name : FindFiles(JoinPath(directory, "*")))
        files[name] = ReadFile(JoinPath(directory, name)).value_or("");
    return files;
}

void Restore(std::string_view directory, const std::map<std::string, std::string>& snapshot) {
    // Removing all first also takes away files that the snapshot doesn't have.
    for (const std::string& name : FindFiles(JoinPath(directory, "*")))
        RemoveFile(JoinPath(directory, name));
    for (const auto& [name, bytes] : snapshot)
        HostFile(ToHostPath(JoinPath(directory, name)), HostFile::Mode::Create).write(0, bytes);
}

} // namespace kv::test
