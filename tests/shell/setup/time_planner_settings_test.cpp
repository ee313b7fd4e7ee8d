/*
 * Tests the working day's stepping rules directly on a settings value, then the dialog that uses
 * them. The dialog tests go through the setup panel and read the parameter row back, including
 * after a refused day and a failed write.
 */
#include "resources/setup_panel.h"
#include "shell/data/parameters.h"
#include "shell/setup/planner_settings.h"
#include "shell/tools/tools.h"
#include "tests/support/desk/desk.h"

#include "platform/system/profile.h"

namespace kv::test {
namespace {

using namespace shell;
using namespace SETTIME;
using testing::ElementsAre;

TEST(PlannerSettings, TheWorkingDayStepsOnlyWhereAnEndCanFollowItsBegin) {
    struct Case {
        void (*step)(PlannerSettings&, int);
        int direction;
        TimeOfDay begin, end;
        const char* expected;
    };
    // All rows start with 15-minute slots. A begin of 23:30 cannot step to 23:45, where the day
    // ends, and an end of 23:45 cannot reach midnight. The shortest slot stays as it is, and a
    // longer one no longer fits between 09:00 and 09:15, so the day returns to 08:00 to 18:00.
    for (const Case& each : std::vector<Case>{
             {StepDayBegin, -1, {8, 0}, {18, 0}, "07:45A 06:00P"},
             {StepDayBegin, -1, {0, 0}, {18, 0}, "00:00A 06:00P"},
             {StepDayBegin, -1, {8, 10}, {18, 0}, "08:05A 06:00P"},
             {StepDayEnd, -1, {8, 0}, {17, 5}, "08:00A 05:10P"},
             {StepDayEnd, 1, {8, 0}, {17, 50}, "08:00A 06:05P"},
             {StepDayBegin, 1, {23, 30}, {23, 45}, "11:30P 11:45P"},
             {StepDayEnd, 1, {8, 0}, {23, 45}, "08:00A 11:45P"},
             {StepDayEnd, -1, {9, 0}, {9, 15}, "09:00A 09:15A"},
             {StepResolution, -1, {9, 0}, {9, 15}, "09:00A 09:15A"},
             {StepResolution, 1, {9, 0}, {9, 15}, "08:00A 06:00P"},
         }) {
        // Built anew for each row, because the step changes it in place.
        PlannerSettings settings{15, each.begin, each.end};
        each.step(settings, each.direction);
        EXPECT_EQ(FormatTime12(settings.begin) + " " + FormatTime12(settings.end), each.expected);
    }
}

class TimePlannerSettings : public DeskTest {
protected:
    static std::vector<std::string> stored() {
        return TableRows(ParameterTable, {KVPARAM::SlotLength, KVPARAM::DayBegin, KVPARAM::DayEnd,
                                          KVPARAM::SecondDayOff, KVPARAM::DaysKept});
    }
};

TEST_F(TimePlannerSettings, AreSetByKeyboardAndStoredInTheTwelveHourForm) {
    // Switches the display to 24 hours: the dialog shows "13:00 " while the table must still
    // receive "01:00P".
    WriteProfileString("intl", "iTime", "1");
    open(CMD_SETUP);
    screenshot("setup");
    press("Tab Return");
    EXPECT_EQ(top(), MainWindow) << "Enter chooses nothing";
    press("T");
    screenshot("setup-time-planner");
    // The first Down sets 60-minute slots, so the next five move the begin by five hours, to
    // 13:00. The day off ends on the entry with no text, which is stored as 8.
    press("Down Tab Down Down Down Down Down Tab Tab Tab Down Down Down Down Down Down Down Tab Up Up Up");
    EXPECT_EQ(text(BeginDay), "13:00 ");
    EXPECT_EQ(text(SecondDayOff), "");
    press("Return");
    EXPECT_THAT(stored(), ElementsAre("60|01:00P|06:00P|8| 90"));
    EXPECT_EQ(focusedId(), SETUP::TimePlanner);
}

TEST_F(TimePlannerSettings, NeitherABadDayNorAFullDiskClosesTheDialogOrChangesAnything) {
    open(CMD_SETUP);
    const std::vector<std::string> before = stored();
    click(SETUP::TimePlanner);
    const Window beginSpinBar = (*this)[SpinBarOf(BeginDay)];
    // Twenty steps bring the begin up to the end of the day, which the dialog refuses only on OK.
    for (int count = 0; count < 20; ++count)
        click(beginSpinBar, {9, 20});
    click(IDOK);
    screenshot("message-box");
    EXPECT_EQ(dismiss(), "Caution: Invalid Time Setting");
    EXPECT_EQ(focusedId(), SpinBarOf(EndDay));

    // One step later for the end makes the day valid again, so the next Return gets as far as the
    // write that fails.
    press("Down");
    {
        const FailingDisk full;
        press("Return");
        EXPECT_THAT(dismiss(), testing::StartsWith("CODEBASE ERROR: KVPARAM.DFT"));
    }
    EXPECT_EQ(caption(), "Set Time Planner");
    press("Esc");
    EXPECT_EQ(stored(), before);
}

} // namespace
} // namespace kv::test
