/*
 * Drives the two pickers that copy a task or a follow-up into the diary, through the windows
 * themselves. Each test stores its items through the model, opens a picker with pick, chooses by
 * key or mouse and then reads the appointment table. The fixture's slot is today at 09:00, which
 * is why the expected rows begin with that date and time.
 */
#include "planner/model/follow_ups.h"
#include "planner/model/task_lists.h"
#include "resources/pickers.h"
#include "resources/time_planner.h"
#include "tests/support/desk/desk.h"

namespace kv::test {
namespace {

using namespace planner;
using namespace PICKER;
using testing::ElementsAre;
using testing::IsEmpty;

class Pickers : public DeskTest {
protected:
    /// On today's slot of 09:00.
    void pick(DIARY::Control button) {
        open(CMD_TIME_PLANNER);
        press("Return");
        click(button);
    }

    static std::vector<std::string> appointments() {
        using namespace APPOINT;
        return TableRows(AppointTable, {App_Date, App_Time, App_Desc, App_Flg, App_Cat, App_Note});
    }
};

TEST_F(Pickers, ATaskThatIsNotDoneIsCopiedWithItsNote) {
    // The only task in Now is done, so nothing is offered: Select is disabled and the double click
    // must leave the picker open for the keys that follow.
    ASSERT_NE(AppendTask(ToDoList::Now, {.status = "Done", .description = "Finished"}), 0);
    for (const char* name : {"Paint the fence", "Renew the insurance for the company"})
        ASSERT_NE(AppendTask(ToDoList::Later, {0, LowPriority, "By phone", "ACTIVE", "20270501", name}), 0);
    pick(DIARY::ToDo);
    EXPECT_FALSE(isEnabled(Select));
    doubleClickRow(APPTODO::Entries, 0);
    press("Alt+L Down");
    screenshot("picker-todo");
    const int rowWidth = ListRowRect((*this)[APPTODO::Entries], 0).width;
    const int date = rowWidth - TextWidth(SystemFont, "000000000") - 2;
    // Looking from three pixels left of each column shows that the gap is empty and the text
    // starts exactly at x. Down has moved the selection off row 0, so its background is white.
    for (const int x : {2, date - TextWidth(SystemFont, "WWWWW"), date})
        EXPECT_EQ(rowInkFrom(APPTODO::Entries, 0, x - 3, colour::White), x);
    press("Return");

    EXPECT_THAT(appointments(),
                ElementsAre("20270310|09:00A|Renew the insurance for the company|0|6|By phone"));
    EXPECT_THAT(TableRows(ReminderDayTable, {APPDAY::App_Time}), ElementsAre("09:00A"));
    // The task is copied, not moved, so Later still has both.
    EXPECT_EQ(ListTasks(ToDoList::Later).size(), 2);
    EXPECT_FALSE(NowListShown);
}

TEST_F(Pickers, OnlyDatedFollowUpsAreOfferedAndCancelLeavesTheSlotFree) {
    for (const FollowUpItem& item : {FollowUpItem{'0', "Undated", "note", ""},
                                     {'0', "Last year", "note", "20260101"},
                                     {'2', "Garden party", "Chairs", "20270601"}})
        ASSERT_NE(SaveFollowUpItem(item, 0), 0);
    pick(DIARY::FollowUp);
    // The undated item is left out, while a date in the past does not matter.
    EXPECT_THAT(rows(APPFOLLOW::Entries), ElementsAre("Last year"));
    press("Alt+T");
    EXPECT_THAT(rows(APPFOLLOW::Entries), ElementsAre("Garden party"));
    press("Esc");
    EXPECT_THAT(appointments(), IsEmpty());

    // The diary is still open on the same slot after Esc, so the button is clicked without going
    // through pick again.
    click(DIARY::FollowUp);
    click(APPFOLLOW::All);
    screenshot("picker-follow-up");
    const int rowWidth = ListRowRect((*this)[APPFOLLOW::Entries], 1).width;
    for (const int x : {1, rowWidth - TextWidth(SystemFont, "000000000") - 2})
        EXPECT_EQ(rowInkFrom(APPFOLLOW::Entries, 1, x - 3, colour::White), x);
    doubleClickRow(APPFOLLOW::Entries, 1);
    EXPECT_THAT(appointments(), ElementsAre("20270310|09:00A|Garden party|0|5|Chairs"));
}

} // namespace
} // namespace kv::test
