// KVWIN.EXE as it is built, on a real display.
#include "accessories/model/launcher_list.h"
#include "platform/system/drives.h"
#include "platform/system/files.h"
#include "shell/data/parameters.h"
#include "tests/support/display/display.h"
#include "tests/support/installation.h"

#include <gmock/gmock.h>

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
    // The day's first start reorganizes, and a key pressed while that dialog goes may go with it.
    ChildProcess firstOfTheDay = start();
    ASSERT_TRUE(isReady());
    ASSERT_EQ(firstOfTheDay.end(SIGTERM), 0);

    ChildProcess korvane = start();
    ASSERT_TRUE(isReady());
    display.press("alt+o s t");
    ASSERT_TRUE(display.shows("Set Time Planner"));
    EXPECT_EQ(korvane.end(SIGTERM), 0);
    EXPECT_EQ(ReadParameterInt(KVPARAM::RunState), 0);
}

TEST_F(BuiltProgram, TheWindowManagerNeitherSizesNorMovesNorMaximizesTheMainWindow) {
    ChildProcess korvane = start();
    ASSERT_TRUE(isReady());
    const std::vector<std::string> actions = display.activeAllowedActions();
    EXPECT_THAT(actions, testing::IsSupersetOf({"_NET_WM_ACTION_MINIMIZE", "_NET_WM_ACTION_CLOSE"}));
    for (const char* action : {"_NET_WM_ACTION_MOVE", "_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ",
                               "_NET_WM_ACTION_MAXIMIZE_VERT"})
        EXPECT_THAT(actions, testing::Not(testing::Contains(action))) << action;
    EXPECT_EQ(korvane.end(SIGTERM), 0);
}

TEST_F(BuiltProgram, HearsTheHotKeyInAnotherProgramsWindow) {
    ASSERT_TRUE(WriteFile("C:\\HELLO.SH", "#!/bin/sh\n: >STARTED\n", true));
    ASSERT_TRUE(accessories::SaveLauncherList({{"C:\\HELLO.SH", "HELLO"}}));
    const ChildProcess korvane = start();
    ASSERT_TRUE(isReady());
    const ChildProcess other = start();
    ASSERT_TRUE(display.shows("Error"));

    // The menu opens at the pointer. A click that comes before it lands harmlessly in the box.
    display.click(10, 40);
    EXPECT_TRUE(Eventually([&] {
        display.press("ctrl+alt+k sleep 0.3 mousemove_relative 20 12 click 1 mousemove_relative -- -20 -12");
        return FileExists("C:\\STARTED");
    }));
    EXPECT_EQ(display.activeTitle(), "Error");
}

} // namespace
} // namespace kv::test
