/*
 * Tests the two to-do lists, Now and Later, each a table whose tasks are numbered from 1 without
 * gaps. Tests fill the lists through Fill, change them through the model and read them back with
 * NamesOf, which also checks the numbers and the notes. PrepareToDoLists is the step done on
 * opening: it moves up what is due and mends the numbering, and the interruption tests run it
 * before they look. Record numbers come from RecordAt just before use, since a list's rows shift
 * with each change.
 */
#include "planner/model/task_lists.h"

#include "platform/system/charset.h"
#include "shell/data/writers.h"
#include "shell/support/dates.h"
#include "tests/support/installation.h"

#include <gmock/gmock.h>

#include <random>

namespace kv::planner {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::IsEmpty;
using Names = std::vector<std::string>;

constexpr ToDoList Now = ToDoList::Now;
constexpr ToDoList Later = ToDoList::Later;

// Counts from the day the clock shows at the call, so the same argument gives a later date once a
// test has advanced the clock.
std::string Day(int fromToday) {
    return AddDays(A4TODAY(), fromToday);
}

// The note repeats the name so that NamesOf can tell when a note has ended up on another task. The
// default due date, 30 days ahead, is far enough off that opening leaves the task in Later.
TaskItem Task(const std::string& name, std::string dueDate = Day(30), std::string status = "OPEN",
              char priority = LowPriority) {
    return {.priority = priority,
            .note = "About " + name,
            .status = std::move(status),
            .dueDate = std::move(dueDate),
            .description = name};
}

// A failed assertion here ends only this function, and the calling test runs on with a shorter
// list.
void Fill(ToDoList list, const std::vector<TaskItem>& tasks) {
    const TableView open(ToDoTable(list));
    for (const TaskItem& task : tasks)
        ASSERT_NE(AppendTask(list, task), 0);
}

/// The descriptions in list order. Checks on the way that the numbers run from 1 and each note is its task's.
Names NamesOf(ToDoList list) {
    const TableView tasks(ToDoTable(list));
    Names names;
    for (X4TOP(tasks); !D4EOF(tasks); X4SKIP(tasks)) {
        const TaskItem task = LoadTaskItem(tasks);
        names.push_back(task.description);
        // The name is already in the vector, so its size is the number expected: 1 for the first
        // task.
        EXPECT_EQ(task.number, std::ssize(names));
        EXPECT_EQ(task.note, "About " + task.description);
    }
    return names;
}

// Rows count from 0, while the task numbers count from 1.
RecordNumber RecordAt(ToDoList list, std::size_t row) {
    return ListTasks(list).at(row);
}

class TaskLists : public testing::Test {
protected:
    /// Interrupts the action at each of its steps on the disk, by a kill and by a failure, and has the lists
    /// checked as the tool next finds them.
    void interruptEverywhere(const std::function<bool()>& action, const std::function<void()>& check) {
        const auto before = test::Snapshot(test::Installation::Directory);
        // The lists are opened before the check, as at the next start, so the check sees the
        // mended state. Restoring afterwards gives the next step the same starting point.
        const auto checkAndRestore = [&] {
            PrepareToDoLists();
            check();
            test::Restore(test::Installation::Directory, before);
        };
        int step = 0;
        // Each round interrupts the action one step later. The loop ends with the first run that
        // gets through before its step is reached.
        for (; test::RunUntilKilled(step, action); ++step) {
            SCOPED_TRACE(Format("step %d", step));
            checkAndRestore();
            {
                // The block ends the failing disk before the lists are opened again, which needs a
                // working one.
                const test::FailingDisk disk(step);
                const bool succeeded = action();
                // An action may succeed in spite of the failure, but if it returns false it must
                // have reported an error.
                EXPECT_TRUE(!installation.takeErrors().empty() || succeeded) << "failed without a word";
            }
            checkAndRestore();
        }
        // Guards against a loop that ends almost at once and so would have checked next to
        // nothing.
        EXPECT_GT(step, 3);
    }

    test::Installation installation;
};

TEST_F(TaskLists, DueDatesAndStatusDecideWhatIsMarkedAndPlanned) {
    // A task due today already counts as overdue. One without a date is overdue but not planned,
    // "Done" is recognised in mixed case, and "DONE2" is not taken for it.
    const struct {
        std::string dueDate, status;
        bool overdue, planned;
    } cases[] = {{Day(-1), "OPEN", true, true},     {Day(0), "OPEN", true, true},
                 {Day(1), "OPEN", false, false},    {Day(-1), "Done", false, false},
                 {"        ", "OPEN", true, false}, {Day(0), "DONE2", true, true}};
    for (const auto& [dueDate, status, overdue, planned] : cases) {
        EXPECT_EQ(IsOverdue(Task("", dueDate, status), Day(0)), overdue) << dueDate << status;
        EXPECT_EQ(IsDueBy(Task("", dueDate, status), Day(0)), planned) << dueDate << status;
    }
}

TEST_F(TaskLists, OpeningMovesUpWhatIsDueWithinAWeek) {
    Fill(Now, {Task("here")});
    // "week" is due on the seventh day, the last that still moves. The date NewTask proposes for
    // Later must lie beyond it, or a new task would leave that list at the next opening.
    Fill(Later, {Task("week", Day(7)), Task("new", NewTask(Later).dueDate), Task("undated", ""),
                 Task("past", Day(-3)), Task("far")});
    PrepareToDoLists();
    EXPECT_THAT(NamesOf(Now), ElementsAre("here", "week", "undated", "past"));
    EXPECT_THAT(NamesOf(Later), ElementsAre("new", "far"));
    EXPECT_EQ(LoadTask(Now, RecordAt(Now, 1))->dueDate, Day(7));
}

TEST_F(TaskLists, ATaskPutOffIsDueInTwoWeeksAndKeepsThatDateOnItsWayBack) {
    Fill(Now, {Task("a", Day(0))});
    ASSERT_TRUE(MoveTaskToList(Later, RecordAt(Now, 0)));
    EXPECT_THAT(NamesOf(Now), IsEmpty());
    installation.clock.advance(std::chrono::hours(24));
    ASSERT_TRUE(MoveTaskToList(Now, RecordAt(Later, 0)));
    // Put off on day 0, the task is due on day 14. The clock is now one day further, so that date
    // is 13 days ahead.
    EXPECT_EQ(LoadTask(Now, RecordAt(Now, 0))->dueDate, Day(13));
}

TEST_F(TaskLists, SortsByEachOrderWithTiesInTheirOldOrder) {
    Fill(Now, {Task("a", Day(2), "WAIT", LowPriority), Task("b", Day(2), "OPENED", HighPriority), Task("cut"),
               Task("c", "", "WAIT", MediumPriority), Task("d", Day(1), "OPEN", HighPriority)});
    // Takes a task out of the middle, so that the record count of 4 below shows that a rebuilt
    // table keeps no record of it.
    ASSERT_TRUE(CutTaskRecord(Now, RecordAt(Now, 2)));
    const auto unsorted = test::Snapshot(test::Installation::Directory);
    // By priority "d" and "b" tie at high, and the earlier due date puts "d" first. By due date
    // "a" and "b" tie and keep their old order, as do "a" and "c" by status. A missing date sorts
    // first.
    const std::pair<TaskOrder, Names> cases[] = {{TaskOrder::Number, {"a", "b", "c", "d"}},
                                                 {TaskOrder::Priority, {"d", "b", "c", "a"}},
                                                 {TaskOrder::DueDate, {"c", "d", "a", "b"}},
                                                 {TaskOrder::Status, {"d", "b", "a", "c"}}};
    for (const auto& [order, expected] : cases) {
        // Without this, each case would start from the order the one before had left, and ties
        // would come out differently.
        test::Restore(test::Installation::Directory, unsorted);
        ASSERT_TRUE(RebuildToDoList(Now, order));
        EXPECT_EQ(NamesOf(Now), expected);
        EXPECT_EQ(D4RECCOUNT(TableView(ToDoTable(Now))), 4);
        EXPECT_EQ(test::Snapshot(test::Installation::Directory).size(), unsorted.size());
    }
}

TEST_F(TaskLists, AFullListTakesNoTaskAndTheOtherListLosesNone) {
    for (const ToDoList full : {Now, Later}) {
        const ToDoList other = OtherList(full);
        // An empty selection deletes every task, so the second round starts with two empty lists.
        ASSERT_TRUE(DeleteSelectedTasks(Now, {}, TaskOrder::Number));
        ASSERT_TRUE(DeleteSelectedTasks(Later, {}, TaskOrder::Number));
        // Leaves room for exactly one task. "last" takes it, and "extra", though also due today,
        // has to stay where it is.
        Fill(full, std::vector(HighestTaskNumber - 1, Task("filler")));
        Fill(other, {Task("last", Day(0)), Task("extra", Day(0))});
        if (full == Now)
            PrepareToDoLists();
        else
            EXPECT_TRUE(MoveTaskToList(full, RecordAt(other, 0)));

        EXPECT_FALSE(HasRoomForTask(full));
        EXPECT_FALSE(MoveTaskToList(full, RecordAt(other, 0)));
        EXPECT_EQ(AppendTask(full, Task("more")), 0);
        EXPECT_EQ(InsertTaskBefore(full, Task("more"), RecordAt(full, 0)), 0);
        EXPECT_EQ(NamesOf(full).size(), HighestTaskNumber);
        EXPECT_THAT(NamesOf(other), ElementsAre("extra"));
    }
}

TEST_F(TaskLists, OpeningMendsGapsAndRepeatedNumbers) {
    // Written straight to the table, since AppendTask would assign numbers of its own. Opening
    // orders by number and keeps the stored order for the two with 1, so "d" goes from 999 to 4.
    for (const auto& [number, name] : {std::pair(999, "d"), {1, "a"}, {1, "b"}, {2, "c"}}) {
        TaskItem task = Task(name);
        task.number = number;
        ASSERT_TRUE(WriteToDoRecord(task, TableView(ToDoTable(Now)), WriteMode::Append));
    }
    PrepareToDoLists();
    EXPECT_THAT(NamesOf(Now), ElementsAre("a", "b", "c", "d"));
}

TEST_F(TaskLists, ASortDoesNotWaitForAnotherCopyThatShowsTheList) {
    Fill(Now, {Task("b", Day(2)), Task("a", Day(1))});
    const OwnedTable otherCopy = D4OPEN(CodeBaseSettings, ToDoTable(Now).name);
    D4TOP(otherCopy);
    // The other copy lets go of its records but keeps the table open, and that alone must make the
    // sort give up with an error.
    D4RELEASE_RECORDS(CodeBaseSettings);
    EXPECT_FALSE(RebuildToDoList(Now, TaskOrder::DueDate));
    EXPECT_EQ(installation.takeErrors().size(), 1);
    EXPECT_THAT(NamesOf(Now), ElementsAre("b", "a"));
}

TEST_F(TaskLists, AnInterruptedSortLeavesTheOldOrderOrTheNew) {
    Fill(Now, {Task("b", Day(2)), Task("c", Day(3)), Task("a", Day(1))});
    interruptEverywhere([] { return RebuildToDoList(Now, TaskOrder::DueDate); },
                        [] {
                            // Whole lists are compared, so a mixed order or a missing task fails.
                            EXPECT_THAT(NamesOf(Now), AnyOf(Names{"b", "c", "a"}, Names{"a", "b", "c"}));
                        });
}

TEST_F(TaskLists, AnInterruptedSwapNeverLosesTheTask) {
    Fill(Now, {Task("a"), Task("b"), Task("c")});
    // The record is looked up once. It stays valid for each run because the files are restored in
    // between. Being put off sets the due date two weeks ahead, so the opening before the check
    // does not bring the task back.
    interruptEverywhere([first = RecordAt(Now, 0)] { return MoveTaskToList(Later, first); },
                        [] {
                            if (NamesOf(Now) != Names{"a", "b", "c"}) {
                                EXPECT_THAT(NamesOf(Now), ElementsAre("b", "c"));
                                EXPECT_THAT(NamesOf(Later), ElementsAre("a"));
                            }
                        });
}

TEST_F(TaskLists, AnInterruptedPasteKeepsTheOthersInOrder) {
    // Stored back to front, so that two tasks with one number would change places.
    Fill(Now, {Task("c")});
    ASSERT_NE(InsertTaskBefore(Now, Task("b"), RecordAt(Now, 0)), 0);
    ASSERT_NE(InsertTaskBefore(Now, Task("a"), RecordAt(Now, 0)), 0);
    interruptEverywhere([first = RecordAt(Now, 0)] { return InsertTaskBefore(Now, Task("x"), first) != 0; },
                        [] {
                            EXPECT_THAT(NamesOf(Now), AnyOf(Names{"a", "b", "c"}, Names{"x", "a", "b", "c"}));
                        });
}

TEST_F(TaskLists, ARandomRunKeepsBothListsNumberedWithEveryNoteOnItsTask) {
    // A fixed seed makes each run take the same turns, so a turn named in a failure can be reached
    // again.
    std::mt19937 random(5);
    // Plain vectors that get the same changes as the tables and say what each list should hold.
    std::map<ToDoList, Names> expected;
    const TableView now(ToDoTable(Now));
    const TableView later(ToDoTable(Later));
    for (int turn = 0; turn < 400; ++turn) {
        const ToDoList list = random() % 2 == 0 ? Now : Later;
        Names& names = expected[list];
        const auto anyRow = [&] { return random() % names.size(); };
        // A name begins with the task's status, one of six letters.
        const std::string status(1, static_cast<char>('A' + random() % 6));
        const std::size_t row = names.empty() ? 0 : anyRow();
        const std::string name = names.empty() ? "" : names[row];
        // With fewer than two tasks a turn appends, so after a cut there is still a row to paste
        // in front of. The numbers without a case of their own, 0 and 6 to 8, append too.
        switch (names.size() < 2 ? 0 : random() % 9) {
        default:
            names.push_back(status + std::to_string(turn));
            ASSERT_NE(AppendTask(list, Task(names.back(), Day(30), status)), 0);
            break;
        case 1:
        case 2: {
            const std::optional<TaskItem> cut = CutTaskRecord(list, RecordAt(list, row));
            // Names are unique because they contain the turn, so this removes one entry.
            std::erase(names, name);
            const std::size_t place = anyRow();
            ASSERT_NE(InsertTaskBefore(list, cut.value(), RecordAt(list, place)), 0);
            names.insert(names.begin() + place, name);
            break;
        }
        case 3:
            ASSERT_TRUE(MoveTaskToList(OtherList(list), RecordAt(list, row)));
            std::erase(names, name);
            expected[OtherList(list)].push_back(name);
            break;
        case 4:
            ASSERT_TRUE(RebuildToDoList(list, TaskOrder::Status));
            // The first letter is the status, so a stable sort on it gives the order expected of
            // the table, ties included.
            std::stable_sort(names.begin(), names.end(), [](auto& a, auto& b) { return a[0] < b[0]; });
            break;
        case 5:
            ASSERT_TRUE(DeleteSelectedTasks(list, {.status = status}, TaskOrder::Number));
            std::erase_if(names, [&](const std::string& each) { return each.starts_with(status); });
            break;
        }
        ASSERT_EQ(NamesOf(Now), expected[Now]) << "turn " << turn;
        ASSERT_EQ(NamesOf(Later), expected[Later]) << "turn " << turn;
    }
}

TEST_F(TaskLists, AStatusIsAddedOnceAndInUpperCase) {
    const std::size_t shipped = ListNames(TaskStatuses).size();
    // "done" is refused as a name already listed, in whatever case, while "don" below is new
    // although "done" begins with it.
    for (const char* refused : {"done", "<< new", "   "})
        EXPECT_FALSE(AddName(TaskStatuses, refused)) << refused;
    EXPECT_TRUE(AddName(TaskStatuses, "don"));
    EXPECT_FALSE(AddName(TaskStatuses, "Don "));
    const std::vector<ListedName> names = ListNames(TaskStatuses);
    ASSERT_EQ(names.size(), shipped + 1);
    EXPECT_EQ(names.back().name, "DON");
}

} // namespace
} // namespace kv::planner
