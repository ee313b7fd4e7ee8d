// Random keys, clicks and clock jumps over the whole program, with kills in between.
//
// $KORVANE_RANDOM_EVENTS and $KORVANE_RANDOM_SEED choose a longer or another run. $KORVANE_TABLE_CHECKER
// names a program that is given the data directory after each restart and must succeed.
#include "platform/system/charset.h"
#include "platform/system/drives.h"
#include "platform/system/files.h"
#include "platform/system/profile.h"
#include "shell/data/catalogue.h"
#include "shell/data/parameters.h"
#include "shell/support/text.h"
#include "shell/tools/tools.h"
#include "tests/support/desk/desk.h"
#include "tests/support/desk/layout_check.h"
#include "tests/support/desk/sample_data.h"
#include "tests/support/display/child_process.h"
#include "tests/support/scripted_modem.h"

#include <random>
#include <unistd.h>

namespace kv::test {
namespace {

constexpr int EventsPerRound = 1000;

const std::vector<std::string> Keys = {
    "Tab",    "Tab",    "Tab",       "Shift+Tab",   "Return",   "Return",    "Return", "Esc",
    "Space",  "Up",     "Down",      "Down",        "Left",     "Right",     "PgUp",   "PgDown",
    "Home",   "End",    "Ctrl+PgUp", "Ctrl+PgDown", "F2",       "F3",        "Del",    "Backspace",
    "Ctrl+A", "Ctrl+X", "Ctrl+V",    "Ctrl+Z",      "Alt+Down", "Alt+Space", "F10"};
const std::vector<std::string> Texts = {
    "Ann Bell", "a",       "Zoë Ørsted",
    "*Fair",    "12",      "9",
    "0",        "59",      "-1.5",
    "555-0100", "3/11/27", "11.3.27",
    "10:30A",   "DONE",    "../x",
    "%&\"",     "   ",     "BOOK",
    "1e99",     "Ж",       "A line that is a good deal longer than any field"};

int Setting(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value != nullptr ? LeadingInt(value) : fallback;
}

void CollectVisible(Window parent, std::vector<Window>& windows) {
    for (const Window child : GetChildren(parent)) {
        if (IsWindowVisible(child) && IsWindowEnabled(child) && child != ToolbarWindow &&
            (GetWindowStyle(child) & WS_TRANSPARENT) == 0) {
            windows.push_back(child);
            CollectVisible(child, windows);
        }
    }
}

class RandomRun : public testing::Test, protected Desk {
protected:
    int below(std::size_t limit) { return static_cast<int>(random_() % std::max<std::size_t>(limit, 1)); }

    /// Nothing that the run does may reach beyond its machine, or lock it out.
    void prepareRound(int seed) {
        random_.seed(seed);
        setenv("HOME", root().c_str(), 1);
        setenv("PATH", "/nowhere", 1);
        WriteProfileString("intl", "iDate", std::to_string(below(2)));
        WriteProfileString("intl", "iTime", std::to_string(below(2)));
        for (const char* port : {"COM1", "COM2", "COM3", "COM4"})
            WriteProfileString("ports", port, "/nowhere");
        clock.advance(std::chrono::hours(below(30)));
    }

    void restart() {
        ASSERT_TRUE(WriteParameters({{KVPARAM::Password, NoPasswordCode()}}));
        start();
    }

    void point() {
        std::vector<Window> windows;
        CollectVisible(top(), windows);
        if (windows.empty())
            return;
        const Window target = windows[below(windows.size())];
        const Rect rect = GetClientRect(target);
        // The rows that hold something are mostly the first few.
        const Point at{below(rect.width), below(below(2) == 0 ? rect.height : std::min(rect.height, 80))};
        switch (below(8)) {
        case 0:
        case 1: doubleClick(target, at); break;
        case 2: turnWheel(target, below(7) - 3); break;
        default: click(target, at); break;
        }
    }

    void changeTool() {
        // Most of the time goes into the tools, not into a dialog that random keys seldom leave.
        for (int depth = 0; depth < 3 && isRunning() && top() != MainWindow; ++depth)
            press("Esc");
        if (!isRunning() || top() != MainWindow)
            return;
        if (below(10) == 0)
            press("Alt+V");
        else
            open(ToolEntries()[below(ToolEntries().size())].command);
    }

    void act() {
        const int dice = below(100);
        if (dice < 30)
            press(Keys[below(Keys.size())]);
        else if (dice < 42)
            press((below(4) == 0 ? "" : "Alt+") + std::string(1, static_cast<char>('A' + below(26))));
        else if (dice < 56)
            type(Texts[below(Texts.size())]);
        else if (dice < 94)
            point();
        else if (dice < 98)
            advance(std::chrono::seconds(below(below(8) == 0 ? 7200 : 90)));
        else
            changeTool();
    }

    void runRound(int events) {
        const ScriptedModem modem;
        for (int event = 0; event < events && !HasFailure(); ++event) {
            if (!isRunning())
                restart();
            ASSERT_THAT(message(), testing::Not(testing::StartsWith("CODEBASE ERROR"))) << "event " << event;
            ASSERT_THAT(LayoutFaults(top()), testing::IsEmpty())
                << "in \"" << caption() << "\", event " << event;
            ASSERT_TRUE(GetFocus()) << "event " << event;
            act();
        }
        endSession();
    }

    void checkTablesAfterRestart() {
        restart();
        EXPECT_EQ(message(), "");
        endSession();
        if (const char* checker = std::getenv("KORVANE_TABLE_CHECKER")) {
            EXPECT_EQ(ChildProcess({checker, ToHostPath(Directory)}).wait(), 0);
        }
    }

    /// In a process of its own, which is killed at that change to the disk, if it gets so far.
    static void runApart(int killAt, const std::function<void()>& action) {
        RunUntilKilled(killAt, [&] {
            action();
            std::fflush(nullptr);
            if (HasFailure())
                _exit(1);
        });
    }

private:
    std::mt19937 random_;
};

TEST_F(RandomRun, NeitherCrashesNorDamagesATable) {
    constexpr int Never = -1;
    const int seed = Setting("KORVANE_RANDOM_SEED", 1) * 10000;
    const int rounds = Setting("KORVANE_RANDOM_EVENTS", 4000) / EventsPerRound;
    AddSampleData();
    for (int round = 1; round < rounds && !HasFailure(); ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        prepareRound(seed + round);
        runApart(Never, [&] { runRound(EventsPerRound); });
        runApart(below(400), [&] { runRound(EventsPerRound); });
        runApart(Never, [&] { checkTablesAfterRestart(); });
    }
    // The last round runs in this process, where the leak check at its end can see it.
    prepareRound(seed);
    runRound(EventsPerRound);
}

} // namespace
} // namespace kv::test
