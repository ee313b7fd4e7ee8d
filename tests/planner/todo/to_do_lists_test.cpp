/*
 * Works the to-do screen by keys and clicks and checks both the rows it shows and the rows its
 * table holds. Most tests write their tasks straight into the table before opening the screen, so
 * they depend on the task dialog only where it is the subject. The first fixture supplies the
 * helpers for tables, buttons and pixels. The second builds on it, fills the list with 150 tasks
 * and then spoils the index or the data file, which has to happen before the list is opened.
 */
#include "planner/model/task_lists.h"
#include "platform/system/charset.h"
#include "platform/system/files.h"
#include "resources/name_list.h"
#include "resources/to_do.h"
#include "shell/data/directory.h"
#include "shell/support/dates.h"
#include "tests/support/desk/desk.h"
#include "tests/support/desk/printouts.h"

namespace kv::test {
namespace {

using namespace planner;
using namespace MTODO;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class ToDoLists : public DeskTest {
protected:
    // Writes to the table without the dialog. The default due date is 20 days ahead, which the
    // tests see as 20270330. An assertion that fails here ends only this helper, not the test that
    // called it.
    static void add(const std::string& description, int dueInDays = 20, std::string status = "OPEN",
                    char priority = LowPriority, ToDoList list = ToDoList::Now) {
        ASSERT_NE(AppendTask(list, {.priority = priority,
                                    .status = std::move(status),
                                    .dueDate = AddDays(A4TODAY(), dueInDays),
                                    .description = description}),
                  0);
    }

    // Gives one string per record with the fields joined by bars: number, description, priority,
    // status, due date, note. High, medium and low priority appear as 1, 2 and 3.
    static std::vector<std::string> stored(ToDoList list = ToDoList::Now) {
        return TableRows(ToDoTable(list),
                         {TODO::Sr_No, TODO::thead, TODO::Priority, TODO::Sflg, TODO::Ddate, TODO::Tdstr});
    }

    std::string selected() const { return ListSelectedText((*this)[Tasks]); }

    // A button counts only when it is both enabled and visible. The result keeps the order of the
    // array below, so expectations must name the buttons in that order.
    std::vector<int> enabledButtons() const {
        std::vector<int> ids = {Insert, Swap, Sort, Select, Unselect, Cut, Paste, Note, Print};
        std::erase_if(ids, [&](int id) { return !isEnabled(id) || !IsWindowVisible((*this)[id]); });
        return ids;
    }

    // Looks along a single line of pixels, 4 below the row's middle and 80 wide at its right end,
    // for an exact match of the colour.
    bool rowShows(int row, Colour colour) const {
        const Rect rect = ListRowRect((*this)[Tasks], row);
        for (int x = rect.right() - 80; x < rect.right(); ++x) {
            if (pixel((*this)[Tasks], {x, rect.centre().y + 4}) == colour)
                return true;
        }
        return false;
    }
};

TEST_F(ToDoLists, ATaskIsEnteredChangedAndAnnotatedByKeyboard) {
    open(CMD_TO_DO_LISTS);
    EXPECT_THAT(enabledButtons(), ElementsAre(Insert));
    press("Return F3 Alt+I");
    // Two spaces are not a description, so OK stays disabled.
    type("  ");
    EXPECT_FALSE(isEnabled(IDOK));
    fill(TODOADDMOD::Description, "Order paper ");
    press("Tab");
    type("Two reams");
    press("Alt+S Down Alt+H");
    screenshot("todo-task");
    press("Return");
    EXPECT_THAT(stored(ToDoList::Later), ElementsAre("  1|Order paper|1|ACTIVE|20270318|Two reams"));
    EXPECT_EQ(focusedId(), Tasks);

    // The second task is saved first, then Up returns to the first one, whose priority becomes
    // medium and whose note is opened. The rows below prove that the second task was not touched.
    press("Alt+I");
    type("Second");
    press("Return Up Return Alt+M Return Alt+N");
    EXPECT_EQ(caption(), "Order paper");
    fill(KVNOTE::Note, "Three reams  ");
    click(IDOK);
    EXPECT_THAT(stored(ToDoList::Later),
                ElementsAre("  1|Order paper|2|ACTIVE|20270318|Three reams", "  2|Second|3|OPEN|20270318|"));
    // F3 had turned to the Later list before the first insertion, so nothing may have reached the
    // Now list.
    EXPECT_THAT(stored(), IsEmpty());
}

TEST_F(ToDoLists, AFullDiskKeepsTheTaskDialogOpenAndTheCutTaskWaiting) {
    add("a");
    open(CMD_TO_DO_LISTS);
    click(Cut);
    {
        // The disk fails only while this object lives. Its block has to end before the retry,
        // which must then succeed with the task that was cut before the failure.
        const FailingDisk full;
        click(Paste);
        EXPECT_THAT(dismiss(), StartsWith("CODEBASE ERROR"));
    }
    click(Paste);
    press("Alt+I");
    type("b");
    {
        const FailingDisk full;
        press("Return");
        EXPECT_THAT(dismiss(), StartsWith("CODEBASE ERROR"));
    }
    // The dialog still holds the typed "b", so Return alone saves it now.
    press("Return");
    EXPECT_THAT(rows(Tasks), ElementsAre("a", "b"));
}

TEST_F(ToDoLists, CutWaitsForPasteUnlessTheTaskIsDoneOrSomethingElseComesBetween) {
    for (const char* name : {"a", "b", "c", "d"})
        add(name);
    // The status is in mixed case on purpose: cutting this task later must count as cutting a done
    // one.
    add("done", 0, "Done");
    open(CMD_TO_DO_LISTS);
    clickRow(Tasks, 2);
    click(Cut);
    EXPECT_EQ(selected(), "b");
    // There is no row 10, so this click leaves no task selected. Paste is then unavailable and
    // Alt+A does nothing, but the cut task goes on waiting.
    clickRow(Tasks, 10);
    press("Alt+A");
    EXPECT_THAT(enabledButtons(), ElementsAre(Insert, Sort, Select, Print));
    // With a row selected again, Paste puts "c" before it, at the top of the list.
    clickRow(Tasks, 0);
    press("Alt+A");
    EXPECT_THAT(rows(Tasks), ElementsAre("c", "a", "b", "d", "done"));
    EXPECT_EQ(selected(), "c");

    // The three passes remove "c", "a" and "done" in turn. Turning to the other list and back
    // drops the first, opening a task drops the second, and a done task is not kept for Paste at
    // all. That leaves "b" and "d".
    for (const char* keys : {"Alt+C F3 F3", "Alt+C Return Esc", "Down Down Alt+C"}) {
        press(keys);
        EXPECT_FALSE(isEnabled(Paste)) << keys;
    }
    EXPECT_THAT(rows(Tasks), ElementsAre("b", "d"));
}

TEST_F(ToDoLists, SwapMovesOnToTheNextTaskAndOnlyTheCornerTurnsTheList) {
    for (const char* name : {"a", "b", "c"})
        add(name);
    open(CMD_TO_DO_LISTS);
    press("Down Alt+W");
    EXPECT_EQ(selected(), "c");
    // "c" was the last row, so no next task exists and the selection falls back to "a".
    click(Swap);
    EXPECT_EQ(selected(), "a");

    const Rect tab = GetClientRect((*this)[Tab]);
    // A click on the tab's upper part must not turn the list; the one near its lower right corner
    // does.
    click((*this)[Tab], {tab.width * 3 / 4, 3});
    EXPECT_THAT(rows(Tasks), ElementsAre("a"));
    click((*this)[Tab], {tab.width - 5, tab.height - 5});
    EXPECT_THAT(rows(Tasks), ElementsAre("b", "c"));
    EXPECT_TRUE(rowShows(1, colour::LightYellow));
    screenshot("todo-later");
}

TEST_F(ToDoLists, ARowsColumnsStandBackFromItsRightEdgeByTheirWidestTexts) {
    add("first");
    // Thirty-five wide letters overflow the description column, so the cut before the priority
    // column can be measured.
    add(std::string(35, 'W'), 20, "ACTIVE", MediumPriority);
    open(CMD_TO_DO_LISTS);
    const auto width = [](std::string_view text) { return TextWidth(SystemFont, text); };
    const Rect row = ListRowRect((*this)[Tasks], 1);
    // The columns are reckoned from the right edge. In a row 400 wide, with widths of 72 for
    // dates, 60 for statuses and 50 for MEDIUM, priority starts at 400 - 50 - 60 - 72 - 2 = 216,
    // status at 268 and the date at 326.
    const int dates = width("000000000");
    const int statuses = width("WWWWWX");
    const int priority = row.width - width("MEDIUM") - statuses - dates - 2;
    for (const int x : {2, priority, row.width - statuses - dates, row.width - dates - 2})
        EXPECT_EQ(rowInkFrom(Tasks, 1, x - 3, colour::LightCyan), x);

    // The description is cut to as many letters as fit before an eighth of the status column.
    const int end = row.x + 2 + row.width - statuses / 8 - width("MEDIUM") - statuses - dates;
    // Returns the first x with ink between the two edges, or the right edge itself when there is
    // none. Both edges are window coordinates, unlike those of the loop above, which count from
    // the row's left side.
    const auto inkFromUpTo = [&](int from, int to) {
        return inkFrom((*this)[Tasks], Rect::fromEdges(from, row.y + 1, to, row.bottom()), colour::LightCyan);
    };
    // The last letter drawn must end less than one W before the limit, and from there to the
    // priority column the row must be blank. Together they show that the text is cut neither too
    // early nor too late.
    EXPECT_LT(inkFromUpTo(end - width("W"), end), end);
    EXPECT_EQ(inkFromUpTo(end, row.x + priority), row.x + priority);
}

TEST_F(ToDoLists, AFullListTakesNeitherInsertNorSwap) {
    add("now");
    for (int count = 0; count < HighestTaskNumber; ++count)
        add("later", 20, "OPEN", LowPriority, ToDoList::Later);
    open(CMD_TO_DO_LISTS);
    // The Now list has room for Insert, but Swap is missing because its target, the Later list, is
    // full. After F3 it is the other way round.
    EXPECT_THAT(enabledButtons(), ElementsAre(Insert, Sort, Select, Cut, Note, Print));
    press("F3");
    EXPECT_THAT(enabledButtons(), ElementsAre(Swap, Sort, Select, Cut, Note, Print));
    // One task leaves the full list, which makes room for an insertion again.
    click(Swap);
    EXPECT_TRUE(isEnabled(Insert));
}

TEST_F(ToDoLists, SelectsByEachCriterionAndDeletesASelectionInTheOrderLastSorted) {
    add("tomorrow", 1, "ACTIVE", HighPriority);
    add("today", 0, "OPEN", HighPriority);
    add("late", -2, "OPEN", MediumPriority);
    add("finished", -1, "DONE");
    open(CMD_TO_DO_LISTS);
    // An overdue task is shown in red, but not when it is done: "finished" was due yesterday and
    // stays plain.
    EXPECT_TRUE(rowShows(2, colour::Red));
    EXPECT_FALSE(rowShows(3, colour::Red));

    // The dialog starts with the criterion "due by today" switched on, so plain Return leaves out
    // only "tomorrow". Criteria combine, and a task must meet all that are on: medium priority,
    // status OPEN and due by today together leave "late".
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"", {"today", "late", "finished"}},    {"Alt+T", {"today"}},
        {"Alt+D Alt+P", {"tomorrow", "today"}}, {"Alt+P Alt+M Alt+S", {"late"}},
        {"Alt+D Alt+S Tab Down", {"tomorrow"}}, {"Alt+T Alt+P Alt+L", {}}};
    for (const auto& [keys, expected] : cases) {
        // F3 and Return after the selection must not change what is on show.
        press("Alt+S " + keys + " Return F3 Return");
        EXPECT_EQ(rows(Tasks), expected) << keys;
        EXPECT_EQ(isEnabled(Cut), !expected.empty());
        click(Unselect);
    }
    press("Alt+S");
    screenshot("todo-select");
    // This switches off the one criterion that is on at the start, and without a criterion OK is
    // disabled.
    press("Alt+D");
    EXPECT_FALSE(isEnabled(IDOK));

    press("Esc Alt+R Alt+D");
    screenshot("todo-sort");
    press("Return");
    EXPECT_THAT(rows(Tasks), ElementsAre("late", "finished", "today", "tomorrow"));
    // Moves "tomorrow" from the end to the top by cut and paste, so the list no longer stands in
    // the date order just chosen.
    press("Down Down Down Alt+C Home Alt+A");
    EXPECT_THAT(rows(Tasks), ElementsAre("tomorrow", "late", "finished", "today"));
    press("Alt+S Alt+T Return");
    EXPECT_THAT(enabledButtons(), ElementsAre(Unselect, Cut, Note, Print));
    // Cutting a selection asks first. Esc keeps all four tasks, while Return in the next step
    // deletes "today".
    press("Alt+C Esc");
    EXPECT_EQ(stored().size(), 4);
    press("Alt+C Return");
    // The remaining tasks come back by date, not in the order that the paste had made.
    EXPECT_THAT(rows(Tasks), ElementsAre("late", "finished", "tomorrow"));
    EXPECT_TRUE(isEnabled(Insert));
}

TEST_F(ToDoLists, PrintTakesTheSelectionOnShow) {
    PrinterTray tray;
    add("task-due", 0);
    add("task-far");
    open(CMD_TO_DO_LISTS);
    // The default selection takes tasks due by today, so "task-far" must be missing from the
    // printout.
    press("Alt+S Return Alt+P Return");
    EXPECT_THAT(tray.take().wordsLike("task-"), ElementsAre("task-due"));
    EXPECT_EQ(focusedId(), Tasks);
}

TEST_F(ToDoLists, StatusesAreAddedAndDeletedFromTheTaskDialog) {
    using namespace NAME_LIST;
    add("a");
    open(CMD_TO_DO_LISTS);
    // Home goes to the entry "<< New >>", which is no status a task can have, so OK is disabled;
    // Space opens the list of names.
    press("Return Alt+S Home");
    EXPECT_FALSE(isEnabled(IDOK));
    press("Space");
    screenshot("todo-statuses");
    press("Alt+D Return");
    type("done");
    press("Alt+I Alt+D");
    EXPECT_EQ(text(Name), "DONE");
    type("<< new");
    press("Alt+I Alt+D");
    EXPECT_EQ(dismiss(), "Caution: No selection for delete");
    fill(Name, "asked");
    press("Alt+I Return");
    // DONE stands here once although "done" was typed again, "<< new" has not become a name, and
    // "asked" is kept in capitals.
    EXPECT_THAT(rows(TODOADDMOD::Status),
                ElementsAre("<< New >>", "ACTIVE", "WAIT", "HOLD", "DONE", "ASKED"));
    press("Return");
    EXPECT_THAT(stored(), ElementsAre("  1|a|3|ASKED|20270330|"));

    // A status that is no longer offered survives an edit of its task.
    press("Return Alt+S Home Space");
    click(Names);
    press("End Alt+D Return Esc Esc Return");
    // ASKED was the last of five names, and End Alt+D has removed it.
    EXPECT_EQ(ListNames(TaskStatuses).size(), 4U);
    press("Return");
    EXPECT_THAT(stored(), ElementsAre("  1|a|3|ASKED|20270330|"));
}

TEST_F(ToDoLists, ATaskDeletedElsewhereLeavesTheListWithOneMessageAndNoEngineBox) {
    // What would change the second task once its row has turned blank; each finds the task gone.
    for (const char* keys : {"Alt+C", "Alt+W", "Alt+N", "Return"}) {
        for (const char* name : {"a", "b", "c"})
            add(name);
        open(CMD_TO_DO_LISTS);
        clickRow(Tasks, 1);
        // The row's item data is the record number, which names the record to delete behind the
        // screen's back.
        DeleteElsewhere(ToDoTable(ToDoList::Now), static_cast<RecordNumber>(ListData((*this)[Tasks], 1)));
        // Repainting makes the list read the record again and find it gone, before any key is
        // pressed.
        InvalidateWindow((*this)[Tasks]);
        settle();
        EXPECT_THAT(rows(Tasks), ElementsAre("a", "b", "c")) << "the selection stays on the blank row";
        press(keys);
        // The conversion is needed because comparing two char pointers would compare addresses,
        // not texts.
        if (keys == std::string("Alt+C"))
            screenshot("todo-deleted-elsewhere");
        EXPECT_EQ(dismiss(), "Caution: The list was changed elsewhere; it has been read again.") << keys;
        EXPECT_THAT(rows(Tasks), ElementsAre("a", "c")) << keys;
        EXPECT_EQ(selected(), "c") << keys;
        // The main window's caption shows that neither the note nor the task dialog was opened for
        // the missing task.
        EXPECT_EQ(caption(), "Korvane for Windows ") << keys;
        EXPECT_FALSE(isEnabled(Paste)) << keys;
        EXPECT_THAT(TableRows(ToDoTable(ToDoList::Later), {TODO::thead}), IsEmpty()) << keys;

        // Leaving the screen and emptying the list lets the next pass start with just its own
        // three tasks.
        open(CMD_SETUP);
        ASSERT_TRUE(DeleteSelectedTasks(ToDoList::Now, {}, TaskOrder::Number));
    }
}

class DamagedToDoList : public ToDoLists {
protected:
    /// Enough tasks for an index of two leaves.
    void SetUp() override {
        for (int task = 1; task <= 150; ++task)
            add(Format("Task %d", task), 20, "OPEN", LowPriority);
    }

    static std::string path(const std::string& extension) { return DataPath("TODON" + extension); }

    // A file that cannot be read is kept as an empty optional, so a comparison also notices one
    // that appears or vanishes.
    static std::map<std::string, std::optional<std::string>> tableFiles() {
        std::map<std::string, std::optional<std::string>> files;
        for (const char* extension : {".DFT", ".DBT", ".DXT", ".CGP"})
            files[extension] = ReadFile(path(extension));
        return files;
    }

    /// The index's last leaf, which the list comes to only after the first leaf's tasks.
    static void damageIndex() {
        std::string index = *ReadFile(path(".DXT"));
        // The patch below hits the last leaf only if the index has exactly four pages of 1024
        // bytes, the leaf being the third of them at 2048. A change in the number or length of
        // tasks can break this and stops the test here.
        ASSERT_EQ(index.size(), 4U * 1024);
        index.replace(2 * 1024, 8, 8, '\xFF');
        ASSERT_TRUE(WriteFile(path(".DXT"), index));
    }
};

TEST_F(DamagedToDoList, NothingIsWrittenToItUntilReorganizeRebuildsTheIndex) {
    start();
    damageIndex();
    open(CMD_TO_DO_LISTS);
    EXPECT_EQ(dismiss(), "CODEBASE ERROR: TODON.DXT is damaged; Reorganize rebuilds it.");
    // Taken after the list has been opened, so the comparison covers just the attempted insertion.
    const auto before = tableFiles();

    press("Alt+I");
    type("Call the bank");
    press("Return");
    EXPECT_EQ(dismiss(), "CODEBASE ERROR: TODON.DXT is damaged; Reorganize rebuilds it.");
    EXPECT_EQ(text(TODOADDMOD::Description), "Call the bank");
    click(IDCANCEL);
    EXPECT_TRUE(tableFiles() == before);

    open(CMD_REORGANIZE);
    dismiss();
    EXPECT_EQ(message(), "");
    open(CMD_TO_DO_LISTS);
    press("Alt+I");
    type("Call the bank");
    press("Return");
    EXPECT_EQ(message(), "");
    // The 150 original tasks and one new one: the refused attempt has left no record.
    EXPECT_EQ(rows(Tasks).size(), 151U);
    EXPECT_THAT(stored().back(), StartsWith("151|Call the bank|"));
}

TEST_F(DamagedToDoList, ANotePointingNowhereNamesTheDataFileAndEveryTaskIsListed) {
    start();
    // The sixth task's note pointer leads far beyond the end of the memo file.
    std::string data = *ReadFile(path(".DFT"));
    // The header's length is in bytes 8 and 9 and the record's in 10 and 11, low byte first.
    // Without the casts a byte above 127 could turn negative and spoil the sum. With a header of
    // 193 and records of 100, the patch goes to 193 + 5 * 100 + 4 = 697.
    const int header = static_cast<unsigned char>(data[8]) | static_cast<unsigned char>(data[9]) << 8;
    const int record = static_cast<unsigned char>(data[10]) | static_cast<unsigned char>(data[11]) << 8;
    data.replace(header + 5 * record + 4, 10, "     99999");
    ASSERT_TRUE(WriteFile(path(".DFT"), data));
    open(CMD_TO_DO_LISTS);
    EXPECT_EQ(dismiss(), "CODEBASE ERROR: TODON.DFT is damaged: a record points to no note.");
    EXPECT_EQ(rows(Tasks).size(), 150U);
}

} // namespace
} // namespace kv::test
