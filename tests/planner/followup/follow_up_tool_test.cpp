/*
 * Drives the follow-up notepad with keys, clicks and typed text, then compares what the page shows
 * with what the table holds. The fixture's helpers look at both sides: some read the table
 * directly, others ask the notepad for its cursor and the records on its lines, and the pixel
 * checks read the painted page. Items that a test needs from the start are stored before the tool
 * is opened.
 */
#include "planner/followup/notepad_page.h"
#include "planner/followup/notepad_sheet.h"
#include "platform/system/charset.h"
#include "resources/follow_up.h"
#include "shell/data/fields.h"
#include "tests/support/desk/desk.h"
#include "tests/support/desk/printouts.h"

namespace kv::test {
namespace {

using namespace planner;
using namespace FOLLOWUP_TOOL;
using testing::ElementsAre;

class FollowUpTool : public DeskTest {
protected:
    static RecordNumber add(std::string title, std::string note = "note", char category = '0') {
        return SaveFollowUpItem({category, std::move(title), std::move(note), "20270310"}, 0);
    }

    // One string per item, with its fields joined by bars. The items come out by category and then
    // by title, not in the order they were added.
    static std::vector<std::string> stored() {
        return TableRows(FollowUpTable, {FOLLOWUP::Find, FOLLOWUP::Fdesc, FOLLOWUP::Fnote, FOLLOWUP::Fdate});
    }
    static std::vector<std::string> marks() { return TableRows(FollowUpTable, {FOLLOWUP::Fflg}); }

    Window page() const { return (*this)[Page]; }
    Size size() const { return GetClientRect(page()).size(); }
    const Notepad& pad() const { return NotepadOf(page()); }
    std::string atCursor() const { return LoadFollowUp(pad().cursorRecord()).value().title; }
    /// Of the items on the page's lines, as they are now.
    std::vector<std::string> lineTitles() const {
        std::vector<std::string> titles;
        const TableView items(FollowUpTable);
        // The page's own record numbers set the order, but the titles are read afresh. A deleted
        // record gives "(gone)" instead of being skipped, so a stale line shows up in a
        // comparison.
        for (const RecordNumber record : pad().lineRecords)
            titles.push_back(X4GO(items, record) == R4SUCCESS ? FieldText(items[FOLLOWUP::Fdesc]) : "(gone)");
        return titles;
    }

    std::vector<int> enabledButtons() const {
        // The result keeps this order, so expectations must list the ids in it. A button that is
        // hidden counts as disabled.
        std::vector<int> ids = {Insert, Delete, Select, Unselect, Search, Unsearch, Note, Print};
        std::erase_if(ids, [&](int id) { return !isEnabled(id) || !IsWindowVisible((*this)[id]); });
        return ids;
    }
};

TEST_F(FollowUpTool, AnItemIsEnteredAnnotatedAndDeletedByKeyboard) {
    open(CMD_FOLLOW_UP);
    press("Return D S Down Space Ctrl+PgUp Ctrl+PgDown");
    EXPECT_THAT(enabledButtons(), ElementsAre(Insert));
    screenshot("followup-empty");
    press("Alt+I");
    EXPECT_FALSE(isEnabled(IDOK));
    type("New roof");
    press("Tab");
    type("Get a quote");
    screenshot("followup-edit");
    click(IDOK);
    // Category 1 and the date 20270310 were never typed: a new item starts with them.
    EXPECT_THAT(stored(), ElementsAre("1|New roof|Get a quote|20270310"));

    press("Alt+N");
    screenshot("followup-note");
    EXPECT_EQ(caption(), "New roof");
    press("Alt+D");
    type("4/1/27");
    press("Return");
    EXPECT_THAT(stored(), ElementsAre("1|New roof|Get a quote|20270401"));
    press("D Esc");
    EXPECT_EQ(stored().size(), 1);
    press("D Return");
    EXPECT_THAT(enabledButtons(), ElementsAre(Insert));
}

TEST_F(FollowUpTool, AChangeSurvivesARepaintAndAFullDiskAndGoesToItsOwnItem) {
    add("a");
    add("b");
    open(CMD_FOLLOW_UP);
    doubleClick(page(), LineRect(size(), 0).centre());
    fill(FOLLOWUP_EDIT::Title, "changed");
    InvalidateAllWindows();
    settle();
    {
        // Writes fail only while this object lives. The dialog has to stay open with its text
        // after the error, because the Return after the block saves without anything being typed
        // again.
        const FailingDisk full;
        press("Return");
        EXPECT_THAT(dismiss(), testing::StartsWith("CODEBASE ERROR"));
    }
    press("Return");
    // The new title sorts behind b, so the item changes its line. The save has to go by record, or
    // it could overwrite b.
    EXPECT_THAT(stored(), ElementsAre("0|b|note|20270310", "0|changed|note|20270310"));
}

TEST_F(FollowUpTool, AnItemDeletedElsewhereLeavesThePageWithOneMessageAndNoEngineBox) {
    const std::string changed = "Caution: The list was changed elsewhere; it has been read again.";
    // The keys that would change the second item, and what the user is told after they found it gone.
    const std::pair<std::string, std::string> cases[] = {
        {"Alt+N", changed}, {"Return", changed}, {"D Return", ""}};
    for (const auto& [keys, told] : cases) {
        for (const char* title : {"a", "b", "c"})
            add(title);
        open(CMD_FOLLOW_UP);
        press("Down");
        // The cursor is on b, whose record goes without the page being told. The repaint then has
        // to draw a line that has no record any more.
        DeleteElsewhere(FollowUpTable, pad().cursorRecord());
        InvalidateWindow(page());
        settle();
        press(keys);
        EXPECT_EQ(message(), told) << keys;
        if (!told.empty())
            dismiss();
        EXPECT_THAT(lineTitles(), ElementsAre("a", "c")) << keys;
        EXPECT_EQ(atCursor(), "c") << keys;
        EXPECT_EQ(caption(), "Korvane for Windows ") << keys;

        // Leaves the notepad before the table is emptied, so the next round opens it afresh on a,
        // b and c alone.
        open(CMD_SETUP);
        const TableView items(FollowUpTable);
        for (const RecordNumber item : items)
            ASSERT_TRUE(DeleteRecord(items, item));
    }
}

TEST_F(FollowUpTool, ArrowsTurnPagesAndAClickChoosesTheTabThatIsSeen) {
    for (int number = 0; number < 60; ++number)
        add(Format("%02d", number), "note", '2');
    open(CMD_FOLLOW_UP);
    const int lines = pad().linesPerPage;
    // A quick second press on the arrow is no second turn.
    doubleClick(page(), ArrowRect(size(), 1).centre());
    EXPECT_EQ(atCursor(), Format("%02d", lines));
    // The arrow back, from its tip at 60 to its base at 71 and from 13 down to 24.
    const auto arrowInkFrom = [&](int left, int top, int bottom) {
        // inkFrom gives the x of the leftmost pixel in the colour, or the right edge, here 80,
        // when there is none. The bottom is exclusive: 13 to 25 covers the rows 13 to 24.
        return inkFrom(page(), Rect::fromEdges(left, top, 80, bottom), {0, 255, 128});
    };
    EXPECT_EQ(arrowInkFrom(50, 13, 25), 60);
    EXPECT_EQ(arrowInkFrom(72, 13, 25), 80);
    EXPECT_EQ(arrowInkFrom(50, 12, 13), 80);
    EXPECT_EQ(arrowInkFrom(50, 25, 26), 80);
    press("PgDown PgUp Up");
    EXPECT_EQ(atCursor(), Format("%02d", 2 * lines - 1));
    press("Alt+I");
    type("last");
    press("Return");
    EXPECT_EQ(atCursor(), "last");

    // Just below the top of a tab, the one before it overlaps.
    const auto overlap = [&](int tab) { return TabRect(size(), tab).moved(10, 10).origin(); };
    click(page(), overlap(3));
    click(page(), overlap(2));
    EXPECT_EQ(atCursor(), "last");
    click(page(), overlap(1));
    EXPECT_EQ(pad().tab(), 1);
    // Past the rounded corner of the tab on top lies the one that it covers.
    const Point corner = TabRect(size(), 1).origin();
    // A click follows the painted shape and not the rectangle: this point lies inside tab 1's
    // rectangle, yet it chooses tab 0.
    EXPECT_EQ(pixel(page(), {corner.x + 1, corner.y + 1}), colour::LightCyan);
    click(page(), {corner.x + 1, corner.y + 1});
    EXPECT_EQ(pad().tab(), 0);
}

TEST(NotepadSheet, TheTabsNamesAreSmallerWhileEightLettersAreLongerThanATabsStep) {
    // The step of the tabs is a quarter of the height that is left of the notepad's 60.
    for (const auto& [step, height] : std::map<int, int>{{80, 10}, {79, 9}, {200, 10}, {20, 2}, {7, 0}})
        EXPECT_EQ(TabLabelFont({400, 4 * step + 60}), (Font{.height = height, .width = 6})) << step;
}

TEST_F(FollowUpTool, ALinesTitleDateAndOverdueMarkStandAtTheirPlaces) {
    add("a");
    add("b");
    open(CMD_FOLLOW_UP);
    const Rect line = LineRect(size(), 1);
    const auto inkFromIn = [&](int left, int right, int top, int bottom) {
        return inkFrom(page(), Rect::fromEdges(left, top, right, bottom), colour::LightCyan);
    };
    const int date = size().width - TextWidth(SystemFont, "000000000") - 60;
    // Right of the red margins.
    for (const int x : {45, date})
        EXPECT_EQ(inkFromIn(x - 2, x + 6, line.y + 1, line.bottom()), x);
    // The mark's right edge is 52 short of the notepad's, and its top one below the text's.
    const int markRight = size().width - 52;
    EXPECT_EQ(inkFromIn(markRight - 1, markRight + 2, line.y + 1, line.bottom()), markRight - 1);
    const int markTop = line.bottom() - SystemFont.height - 1;
    EXPECT_EQ(inkFromIn(markRight - 16, markRight, line.y + 1, markTop), markRight);
    EXPECT_LT(inkFromIn(markRight - 16, markRight, markTop, markTop + 1), markRight);
}

TEST_F(FollowUpTool, MarksBelongToOneSelectionAndGoWithTheTool) {
    add("a");
    add("b");
    // A mark left from before the tool was opened must not join the new selection: Print stays
    // disabled until Space marks an item.
    ASSERT_TRUE(SetFollowUpMark(add("left marked"), true));
    open(CMD_FOLLOW_UP);
    // S starts selecting. D, which deletes otherwise, must then do nothing.
    press("S D");
    EXPECT_THAT(enabledButtons(), ElementsAre(Unselect, Note));
    press("Space");
    EXPECT_TRUE(isEnabled(Print));
    press("Space");
    EXPECT_FALSE(isEnabled(Print));
    click(page(), LineRect(size(), 1).centre());
    EXPECT_THAT(marks(), ElementsAre("N", "Y", "N"));
    open(CMD_SETUP);
    EXPECT_THAT(marks(), ElementsAre("N", "N", "N"));
}

TEST_F(FollowUpTool, PrintTakesTheItemAtTheCursorOrTheMarkedOnes) {
    PrinterTray tray;
    ASSERT_TRUE(SetFollowUpMark(add("item-a"), true));
    add("item-b");
    add("item-c");
    open(CMD_FOLLOW_UP);
    press("Down Alt+P Return");
    EXPECT_THAT(tray.take().wordsLike("item-"), ElementsAre("item-b"));
    // item-b was marked for its printing and unmarked again, hence its N. item-c was never marked,
    // so its field is still empty.
    EXPECT_THAT(marks(), ElementsAre("N", "N", ""));
    press("S Space Down Space Alt+P Return Return Esc");
    EXPECT_THAT(tray.take().wordsLike("item-"), ElementsAre("item-b", "item-c"));
}

TEST_F(FollowUpTool, ASearchListsItsHitsUntilTheyNoLongerMatch) {
    add("a");
    add("b", "The Boat");
    open(CMD_FOLLOW_UP);
    press("Alt+R");
    screenshot("followup-search");
    type("ferry");
    press("Return");
    EXPECT_EQ(dismiss(), "Caution: No Match");
    press("Alt+R");
    // The hit comes from the note "The Boat" and not from a title, and capitals make no
    // difference.
    type("boat");
    press("Return S Ctrl+PgDown");
    EXPECT_EQ(atCursor(), "b");
    EXPECT_THAT(enabledButtons(), ElementsAre(Unsearch, Note, Print));
    click(Note);
    // The new note lacks the word searched for, so the item leaves the hits. The search itself
    // stays on, with an empty list, until Unsearch.
    fill(FOLLOWUP_EDIT::Notes, "sold");
    click(IDOK);
    EXPECT_THAT(enabledButtons(), ElementsAre(Unsearch));
    click(Unsearch);
    EXPECT_EQ(pad().lineCount(), 2);
}

} // namespace
} // namespace kv::test
