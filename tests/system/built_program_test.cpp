// KVWIN.EXE as it is built, on a real display.
#include "platform/system/drives.h"
#include "shell/data/parameters.h"
#include "tests/support/display/display.h"
#include "tests/support/installation.h"

#include <gtest/gtest.h>

#include <csignal>

namespace kv::test {
namespace {

class BuiltProgram : public testing::Test, protected Installation {
protected:
    ChildProcess start() const { return ChildProcess({program}, program.parent_path()); }

    /// The first start of a day is over once its schedule has been built.
    bool isReady() const {
        return Eventually([] { return !ReadParameterText(KVPARAM::ScheduleDate).empty(); }) &&
               display.shows("Korvane for Windows ");
    }

    void SetUp() override { CodeBaseSettings.waitForLock = nullptr; }

    Display display;
    HostPath program = InstallProgram(ToHostPath(Directory));
};

TEST_F(BuiltProgram, RefusesASecondInstanceAndLeavesThroughExit) {
    ChildProcess first = start();
    ASSERT_TRUE(isReady());

    ChildProcess second = start();
    ASSERT_TRUE(display.shows("Error"));
    display.press("Return");
    EXPECT_EQ(second.wait(), 0);

    ASSERT_TRUE(display.shows("Korvane for Windows "));
    display.press("alt+o x");
    EXPECT_EQ(first.wait(), 0);
    EXPECT_EQ(ReadParameterInt(KVPARAM::RunState), 0);
}

TEST_F(BuiltProgram, EndsCleanlyWhenItIsTerminatedInsideADialog) {
    ChildProcess korvane = start();
    ASSERT_TRUE(isReady());
    display.press("alt+o s t");
    ASSERT_TRUE(display.shows("Set Time Planner"));
    EXPECT_EQ(korvane.end(SIGTERM), 0);
    EXPECT_EQ(ReadParameterInt(KVPARAM::RunState), 0);
}

} // namespace
} // namespace kv::test
