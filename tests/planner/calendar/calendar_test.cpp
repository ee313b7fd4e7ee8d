/*
 * Drives the month calendar with keys and clicks and checks the selected day, the colours of the
 * cells and the diary that opens from it. The fixture's layout turns dates and cells into points
 * of the grid, for clicking as well as for reading pixels. Unless a test sets the clock, today is
 * Wednesday, March 10, 2027, and the expected dates and cells depend on that.
 */
#include "planner/model/day_events.h"
#include "planner/month_sheet/month_sheet.h"
#include "resources/time_planner.h"
#include "shell/data/tables.h"
#include "shell/support/dates.h"
#include "shell/support/text.h"
#include "shell/tools/tools.h"
#include "tests/planner/model/diary_fixture.h"
#include "tests/support/desk/desk.h"

#include <set>

namespace kv::planner {
namespace {

using namespace MAPPOINT;
using testing::ElementsAre;

class MonthCalendar : public test::DeskTest {
protected:
    MonthLayout layout() const { return LayOutMonth(GetClientRect((*this)[Grid]), Medium::Screen); }
    bool isDiaryOpen() const { return bool(ActiveModuleDialog[DIARY::DateText]); }

    /// The hues drawn inside a day's cell, whatever the smoothing of the letters makes of their strength.
    std::set<std::string> inks(const std::string& date) const {
        std::set<std::string> found;
        // The margin of 4 keeps the cell's frame out of the 16 by 16 pixels that are read.
        const Rect cell = layout().cellRect(CellOfDate(date)).shrunk(4, 4);
        for (int y = cell.y; y < cell.y + 16; ++y) {
            for (int x = cell.x; x < cell.x + 16; ++x) {
                const Colour ink = pixel((*this)[Grid], {x, y});
                // Light backgrounds and the pale edges of smoothed letters have more green than
                // this and are passed over. A pixel of 255, 0, 0 counts as red, while 255, 128,
                // 128 is ignored.
                if (ink.green < 40)
                    found.insert(ink.red > 200 ? "red" : ink.blue > 200 ? "blue" : "black");
            }
        }
        return found;
    }
};

TEST_F(MonthCalendar, KeysAndButtonsMoveTheSelectedDay) {
    clock.set({2028, 3, 31, 9, 0, 0}); // A Friday, in the last row.
    open(CMD_TIME_PLANNER);
    // Each row goes on from the one before. Beside and below March 31 there is no day, so Right
    // and Down do nothing. February 29 becomes the 28th in 2029. Up then leads to Wednesday the
    // 21st, and the fourth Left has no effect because Sunday the 18th begins its row.
    for (const auto& [keys, date] : std::vector<std::pair<std::string, std::string>>{
             {"Right Down", "20280331"},
             {"PgUp", "20280229"},
             {"Ctrl+PgDown", "20290228"},
             {"Up Left Left Left Left", "20290218"},
         }) {
        press(keys);
        EXPECT_EQ(PlannerDate, date) << keys;
    }
    // The clicks add up to one year back and one month forward, from February 2029 to March 2028,
    // and the 18th is kept.
    for (const int button : {PreviousYear, PreviousYear, NextYear, NextMonth, NextMonth, PreviousMonth})
        click(button);
    // March 18, 2028 is a Saturday, the end of its row, so Right stays there.
    press("Right");
    EXPECT_EQ(PlannerDate, "20280318");
    press("Left");
    EXPECT_EQ(PlannerDate, "20280317");
}

TEST_F(MonthCalendar, ADoubleClickOpensADayButNeverAnEmptyCell) {
    open(CMD_TIME_PLANNER);
    const Window grid = (*this)[Grid];
    // March 2027 begins on a Monday, which leaves the first cell, a Sunday, empty.
    doubleClick(grid, layout().cellRect({0, 0}).centre());
    doubleClick(grid, layout().title.centre());
    EXPECT_FALSE(isDiaryOpen());

    // Row 4 holds March 28 to 31, and column 3 is the Wednesday.
    doubleClick(grid, layout().cellRect({4, 3}).centre());
    EXPECT_EQ(text(DIARY::DateText), " Wednesday   Mar 31, 2027");
    click(DIARY::Calendar);
    EXPECT_EQ(GetFocus(), grid);

    // The point lies just under the grid's last row, where a division by the cell height alone
    // would give a row that does not exist.
    const Point belowTheLastRow = layout().cellRect({GridRows, 0}).origin();
    EXPECT_EQ(layout().cellAt(belowTheLastRow), std::nullopt);
    doubleClick(grid, layout().weekdays.centre());
    EXPECT_EQ(WorkingDate, "20270331");
    EXPECT_TRUE(isDiaryOpen());
}

TEST_F(MonthCalendar, HolidaysAndEventsColourTheirDays) {
    // The entry dates from 2020. The asterisk makes it return each year, so it colours March 13,
    // 2027.
    ASSERT_TRUE(StoreDayEntry("20200313", EventKind, "* Anniversary of ours"));
    Enter(Today, "09:00A", {.description = "Board meeting at the head office", .isKey = true});
    Enter(Tomorrow, "03:00P", {"Swim", Weekly});
    Enter(Tomorrow, "09:00A", {"Dentist"});
    open(CMD_TIME_PLANNER);
    press("Alt+A");
    EXPECT_EQ(caption(), "Holiday Description");
    type("* Founders' Day");
    press("Return Alt+N");
    type("Spring fair");
    screenshot("calendar-event");
    press("Return");
    screenshot("calendar");

    // Today has a holiday, an event and a key appointment, and the holiday's red is the one colour
    // in its corner. March 14 has no entry and is red as a Sunday.
    EXPECT_THAT(inks(Today), ElementsAre("red"));
    EXPECT_THAT(inks(Tomorrow), ElementsAre("black"));
    EXPECT_THAT(inks("20270313"), ElementsAre("blue"));
    EXPECT_THAT(inks("20270314"), ElementsAre("red"));

    // A year later the holiday with the asterisk is back, shown without it, and the event entered
    // without one is not.
    press("Ctrl+PgDown Return");
    EXPECT_EQ(text(DIARY::HolidayText), " Founders' Day");
    EXPECT_EQ(text(DIARY::EventText), "");
}

TEST_F(MonthCalendar, ASearchHitOpensItsOwnDayAndSlot) {
    Enter(Yesterday, "10:00A", {"Walk", Daily});
    Enter(Tomorrow, "09:00A", {"Dentist"});
    Enter("20270615", "05:30P", {"Dentist, second visit"});
    open(CMD_TIME_PLANNER);

    press("Alt+E Space");
    EXPECT_FALSE(isEnabled(IDOK));
    // "Walk" exists as a daily series alone, and the search reports no match.
    type("walk");
    press("Return");
    EXPECT_EQ(dismiss(), "Caution: No Match");
    EXPECT_EQ(focusedId(), Grid);

    press("Alt+E");
    type("DENT");
    screenshot("search");
    press("Return");
    screenshot("search-hits");
    // Row 2 stands for no appointment, so OK is disabled. Up moves to the later of the two hits.
    doubleClickRow(APPSRCH::Hits, 2);
    EXPECT_FALSE(isEnabled(IDOK));
    press("Up Return");
    EXPECT_EQ(text(DIARY::DateText), " Tuesday   Jun 15, 2027");
    EXPECT_EQ(ListSelectedText((*this)[DIARY::Slots]), "05:30P");
    EXPECT_EQ(GetFocus(), (*this)[DIARY::Slots]);
}

TEST_F(MonthCalendar, AnotherToolClosesTheDiaryTheCalendarAndTheirTables) {
    open(CMD_TIME_PLANNER);
    // The windows are remembered here, because ActiveModuleDialog names another one as soon as the
    // next tool opens.
    const Window calendar = ActiveModuleDialog;
    press("Return");
    const Window diary = ActiveModuleDialog;
    open(CMD_SETUP);
    EXPECT_FALSE(calendar);
    EXPECT_FALSE(diary);
    for (const SharedTable& table : {EventTable, AppointTable, RepeatTable})
        EXPECT_FALSE(IsTableOpen(table)) << table.name;
}

} // namespace
} // namespace kv::planner
