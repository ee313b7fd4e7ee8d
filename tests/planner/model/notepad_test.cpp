/*
 * Tests the follow-up notepad: saving items, changing tabs, paging, searching and marking. The
 * model functions take the Notepad as their state, which holds the records on the page, the
 * cursor, the mode and the marks, while the items themselves live in FollowUpTable. After adding
 * items directly to the table, a test calls FillFollowUpPage or ShowFollowUpTab to bring the pad
 * up to date before it looks at the page.
 */
#include "planner/model/notepad.h"

#include "shell/data/fields.h"
#include "tests/support/installation.h"

#include <gmock/gmock.h>

namespace kv::planner {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class NotepadRules : public testing::Test {
protected:
    // Record number 0 asks for a new item; the number returned is what later calls use to reach
    // it.
    static RecordNumber add(std::string title, std::string note = "note", char category = '0') {
        return SaveFollowUpItem({category, std::move(title), std::move(note), "20270301"}, 0);
    }

    /// "c [d]": the page's titles, with the cursor in brackets.
    std::string page() const {
        std::string text;
        for (const RecordNumber record : pad.lineRecords) {
            const std::string title = LoadFollowUp(record)->title;
            text += (text.empty() ? "" : " ") + (record == pad.cursorRecord() ? "[" + title + "]" : title);
        }
        return text;
    }

    static std::vector<std::string> rows(int field) {
        return test::TableRows(FollowUpTable, {FOLLOWUP::Fdesc, field});
    }

    test::Installation installation;
    Notepad pad{.linesPerPage = 3};
};

TEST_F(NotepadRules, AChangeGoesToItsOwnRecordWhereverTheTableStands) {
    const TableView painter(FollowUpTable);
    const RecordNumber first = add("a");
    const RecordNumber second = add("b");
    // The painter's view is put on the other record, so a save that wrote to the current position
    // would change "b".
    D4GO(painter, second);
    EXPECT_EQ(SaveFollowUpItem({'0', "z", "changed", "20270301"}, first), first);
    EXPECT_THAT(rows(FOLLOWUP::Fnote), ElementsAre("b|note", "z|changed"));

    ASSERT_TRUE(DeleteRecord(painter, first));
    EXPECT_EQ(SaveFollowUpItem({'0', "lost", "", ""}, first), 0);
    EXPECT_EQ(installation.takeErrors().size(), 1);
}

TEST_F(NotepadRules, AnItemWithoutNotesLosesItsDueDate) {
    add("a", "");
    // A note of blanks counts as none, so the date given with it is not kept.
    ASSERT_TRUE(SaveFollowUpNote(add("b"), "  ", "20270505"));
    ASSERT_TRUE(SaveFollowUpNote(add("c"), "new", "20270505"));
    EXPECT_THAT(rows(FOLLOWUP::Fdate), ElementsAre("a|", "b|", "c|20270505"));
}

TEST_F(NotepadRules, OpensOnTheFirstTabWithAnItemAndChangesTabsInNormalModeOnly) {
    EXPECT_EQ(FirstFollowUpTab(), 0);
    add("other", "", '3');
    add("party", "", '2');
    EXPECT_EQ(FirstFollowUpTab(), 2);
    ShowFollowUpTab(pad, 3);
    ShowFollowUpTab(pad, 4);
    // Tab 4 has already left the page as it was. Once a selection has started, the request for tab
    // 2 does so too, although that tab has an item.
    StartFollowUpSelection(pad);
    ShowFollowUpTab(pad, 2);
    EXPECT_EQ(page(), "[other]");
}

TEST_F(NotepadRules, PagesAndCursorFollowTheItems) {
    for (const char* title : {"c", "a", "b"})
        add(title);
    FillFollowUpPage(pad);
    EXPECT_FALSE(pad.moreBelow);
    MoveFollowUpCursor(pad, -1);
    TurnFollowUpPage(pad, 1);
    EXPECT_EQ(page(), "a b [c]");
    // Moving down from the last item goes round to the first.
    MoveFollowUpCursor(pad, 1);
    EXPECT_EQ(page(), "[a] b c");

    const RecordNumber twin = add("c");
    // The twin sorts behind the older "c" and is the fourth item. With three lines to a page it
    // stands alone on the second.
    LocateNewFollowUp(pad, twin);
    EXPECT_THAT(pad.lineRecords, ElementsAre(twin));
    TurnFollowUpPage(pad, -1);
    EXPECT_TRUE(pad.moreBelow);
    MoveFollowUpCursor(pad, 1);
    TurnFollowUpPage(pad, 1);
    EXPECT_EQ(page(), "[c]");

    // This empties the second page, so the refill must fall back to the first, with the cursor on
    // its last item.
    ASSERT_TRUE(DeleteRecord(TableView(FollowUpTable), twin));
    FillFollowUpPage(pad);
    EXPECT_EQ(page(), "a b [c]");
}

TEST_F(NotepadRules, SearchesTheNotesOfTheCurrentTab) {
    add("a");
    add("b", "Ask about the Boat");
    add("boat");
    add("c", "boat and ferry", '1');
    FillFollowUpPage(pad);
    EXPECT_FALSE(SearchFollowUps(pad, "ferry"));
    EXPECT_EQ(pad.mode, FollowUpMode::Normal);
    // Case and the trailing blank are ignored. The item titled "boat" is no hit, since its note
    // lacks the word.
    ASSERT_TRUE(SearchFollowUps(pad, "BOAT "));
    EXPECT_EQ(page(), "[b]");
    ReturnToNormalMode(pad);
    EXPECT_EQ(page(), "[a] b boat");
}

TEST_F(NotepadRules, MarksOfAKilledRunCountNeitherAsSelectedNorForPrinting) {
    const RecordNumber first = add("a");
    const RecordNumber second = add("b");
    // Stands for a mark left in the table, on another tab than the pad's. Setting the print mark
    // on "b" turns it to N, and starting a selection clears that of "b" in turn.
    ASSERT_TRUE(SetFollowUpMark(add("c", "", '2'), true));
    ASSERT_TRUE(SetFollowUpPrintMark(second));
    EXPECT_THAT(rows(FOLLOWUP::Fflg), ElementsAre("a|", "b|Y", "c|N"));

    FillFollowUpPage(pad);
    StartFollowUpSelection(pad);
    ToggleFollowUpMark(pad);
    EXPECT_THAT(pad.marks, ElementsAre(first));
    EXPECT_THAT(rows(FOLLOWUP::Fflg), ElementsAre("a|Y", "b|N", "c|N"));
    ReturnToNormalMode(pad);
    EXPECT_THAT(pad.marks, IsEmpty());
    EXPECT_THAT(rows(FOLLOWUP::Fflg), ElementsAre("a|N", "b|N", "c|N"));
}

} // namespace
} // namespace kv::planner
