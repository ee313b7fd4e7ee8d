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
    bool isReady() const { return isReady(display); }
    static bool isReady(const Display& on) {
        return Eventually([] { return !ReadParameterText(KVPARAM::ScheduleDate).empty(); }) &&
               on.shows("Korvane for Windows ");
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
    const auto check = [&](const Display& screen) {
        ChildProcess korvane = start();
        ASSERT_TRUE(isReady(screen));
        const std::vector<std::string> actions = screen.activeAllowedActions();
        EXPECT_THAT(actions, testing::IsSupersetOf({"_NET_WM_ACTION_MINIMIZE", "_NET_WM_ACTION_CLOSE"}));
        for (const char* action : {"_NET_WM_ACTION_MOVE", "_NET_WM_ACTION_RESIZE",
                                   "_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT"})
            EXPECT_THAT(actions, testing::Not(testing::Contains(action))) << action;

        // Fullscreen it allows, but the window leaves it however quickly it is asked, framed as before.
        const std::string frame = screen.activeFrame();
        EXPECT_THAT(frame, testing::StartsWith("0,0 "));
        for (const std::vector<bool>& fullScreen :
             std::vector<std::vector<bool>>{{true}, {true, false}, {true, false, true}}) {
            for (const bool on : fullScreen)
                screen.setActiveFullScreen(on);
            EXPECT_TRUE(Eventually([&] {
                return screen.activeFrame() == frame &&
                       !testing::Value(screen.activeState(), testing::Contains("_NET_WM_STATE_FULLSCREEN"));
            })) << fullScreen.size()
                << " changes leave the frame at " << screen.activeFrame() << ", not " << frame;
        }
        EXPECT_EQ(korvane.end(SIGTERM), 0);
    };
    check(display);
    // There the toolkit's scale has the desktop round the window's size down, and leaving fullscreen did not.
    check(Display("1920x1080"));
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
