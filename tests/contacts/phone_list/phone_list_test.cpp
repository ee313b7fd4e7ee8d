/*
 * Works the phone list window with keys and clicks, and checks which rows it shows, which buttons
 * can be used and what remains in the table. Calls are stored first and the list is opened on
 * them; going to the set-up window closes the list and its table and clears its filter. The
 * expectations rest on the order by date and time and on where the selection goes after a
 * deletion.
 */
#include "tests/contacts/phone_list/phone_fixture.h"

namespace kv::test {
namespace {

using namespace MTELE;
using testing::ElementsAre;

class PhoneList : public PhoneTest {
protected:
    // Keeps the order of the array, not that of the screen, so expectations name their buttons in
    // this order. A button that is disabled or hidden is left out, as ToCall is while the list
    // shows one day.
    std::vector<int> usableButtons() const {
        std::vector<int> ids = {Insert, Delete, ToCall, Call, Lookup, Phone, Dialer, Note, Print};
        std::erase_if(ids, [&](int id) { return !isEnabled(id) || !IsWindowVisible((*this)[id]); });
        return ids;
    }
    std::string selected() const { return ListSelectedText((*this)[List]); }
    // Looks at a single pixel in the middle of the row, where the red line through a done call
    // runs.
    bool isStruckThrough(int row) const {
        return pixel((*this)[List], ListRowRect((*this)[List], row).centre()) == colour::Red;
    }
};

TEST_F(PhoneList, TheButtonsFollowTheSelectedRow) {
    addCall({.person = "Bob", .reason = "Payment", .time = "02:30P"});
    addCall({.person = "Ann", .reason = "Order", .note = "Ask for Jo", .time = "11:00A"}, true);
    open(CMD_PHONE_LIST);
    screenshot("phone-list");
    EXPECT_THAT(rows(List), ElementsAre("Ann", "Bob"));
    EXPECT_TRUE(isStruckThrough(0));
    EXPECT_FALSE(isStruckThrough(1));
    EXPECT_THAT(usableButtons(), ElementsAre(Insert, Delete, ToCall, Lookup, Dialer, Note, Print));
    press("Down");
    EXPECT_THAT(usableButtons(), ElementsAre(Insert, Delete, ToCall, Lookup, Phone, Dialer, Note, Print));
    // One row below the last call: Return opens nothing, and the buttons that need a call are
    // gone.
    press("Down Return");
    EXPECT_THAT(usableButtons(), ElementsAre(Insert, ToCall, Lookup, Dialer, Print));
}

TEST_F(PhoneList, ToCallShowsTodayUntilCallOrClosing) {
    addCall({.person = "Ann"});
    addCall({.person = "Bob", .date = Tomorrow});
    open(CMD_PHONE_LIST);
    press("Down Alt+T Return");
    // Neither Return nor a double click opens a call's dialog while the list shows one day.
    doubleClickRow(List, 0);
    EXPECT_THAT(rows(List), ElementsAre("Ann"));
    EXPECT_THAT(usableButtons(), ElementsAre(Call, Phone, Dialer, Note, Print));
    press("Alt+P");
    EXPECT_EQ(caption(), "Phone List Formats");
    press("Esc Alt+C");
    EXPECT_THAT(rows(List), ElementsAre("Ann", "Bob"));

    click(ToCall);
    open(CMD_SETUP);
    EXPECT_EQ(contacts::PhoneListFilterDate, "");
    EXPECT_FALSE(IsTableOpen(PhoneListTable));
}

TEST_F(PhoneList, DeleteAsksUnlessTheCallIsDone) {
    addCall({.person = "Ann"});
    addCall({.person = "Bob"}, true);
    addCall({.person = "Cy", .date = Tomorrow});
    open(CMD_PHONE_LIST);
    // The second call is done and goes without a question, and the selection moves on to the call
    // that takes its place. When the last row goes, it falls back to the one before.
    press("Down Alt+D");
    EXPECT_EQ(selected(), "Cy");
    press("Alt+D");
    EXPECT_EQ(dismiss(IDCANCEL), "Caution: Confirm Deletion ?");
    EXPECT_THAT(stored({PHONLIST::Tstr}), ElementsAre("Ann", "Cy"));
    press("Alt+D Return");
    EXPECT_EQ(selected(), "Ann");
    press("Alt+D Return");
    EXPECT_THAT(stored({PHONLIST::Tstr}), ElementsAre());
    EXPECT_THAT(usableButtons(), ElementsAre(Insert, Lookup, Dialer, Print));
}

TEST_F(PhoneList, ANoteGoesToTheSelectedCallAndLeavesItDone) {
    addCall({.person = "Ann"}, true);
    addCall({.person = "Bob"});
    open(CMD_PHONE_LIST);
    click(Note);
    EXPECT_EQ(caption(), "Ann");
    type("Rang twice  ");
    click(IDOK);
    // Trailing blanks of the note are dropped. The mark O stays, unlike after a save from the
    // call's own dialog.
    EXPECT_THAT(stored({PHONLIST::Tflg, PHONLIST::Tnote}), ElementsAre("O|Rang twice", "|"));
    EXPECT_EQ(focusedId(), List);
}

TEST_F(PhoneList, ACallDeletedElsewhereLeavesTheListWithOneMessageAndNoEngineBox) {
    // What would change the second call once the list has been painted again; each finds the call gone.
    for (const char* keys : {"Alt+D", "Alt+N", "Alt+E", "Return"}) {
        for (const char* person : {"Ann", "Bob", "Cy"})
            addCall({.person = person});
        open(CMD_PHONE_LIST);
        clickRow(List, 1);
        // The row's data is the call's record number, so the call is deleted in the table while
        // the list still has its row.
        DeleteElsewhere(PhoneListTable, static_cast<RecordNumber>(ListData((*this)[List], 1)));
        InvalidateWindow((*this)[List]);
        settle();
        press(keys);
        EXPECT_EQ(dismiss(), "Caution: The list was changed elsewhere; it has been read again.") << keys;
        EXPECT_THAT(rows(List), ElementsAre("Ann", "Cy")) << keys;
        EXPECT_EQ(selected(), "Cy") << keys;
        EXPECT_EQ(caption(), "Korvane for Windows ") << keys;

        open(CMD_SETUP);
        // Empties the table for the next key, now that the list is closed.
        const TableView calls(PhoneListTable);
        for (const RecordNumber call : calls)
            ASSERT_TRUE(contacts::DeleteCall(calls, call));
    }
}

} // namespace
} // namespace kv::test
