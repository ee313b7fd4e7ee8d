/*
 * Edits the two to-do lists while keeping their task numbers in order. Small changes renumber
 * single records: OpenNumberGap makes room before an insertion, and CloseNumberGap tidies up after
 * a removal. Moves between lists append to one and then delete from the other. Sorting and bulk
 * deletion instead go through ReplaceList, which writes a new table from a view of the tasks to
 * keep.
 */
#include "planner/model/task_lists.h"

#include "shell/data/catalogue.h"
#include "shell/data/writers.h"
#include "shell/support/dates.h"
#include "shell/support/text.h"

#include <algorithm>

namespace kv::planner {
namespace {

constexpr int DaysPutOff = 14;

int LastNumber(const TableView& tasks) {
    // The view runs in number order, so its last task has the highest number; an empty list gives
    // 0.
    return X4BOTTOM(tasks) == R4SUCCESS ? F4INT(tasks[TODO::Sr_No]) : 0;
}

/// Renumbers the tasks 1 to n in list order, wherever a cut or a move left a gap.
bool CloseNumberGap(ToDoList list) {
    const TableView tasks(ToDoTable(list));
    // Listed beforehand: where another program gave two tasks one number, a walk would meet a task twice.
    std::vector<FieldChange> changes;
    // Numbers 1, 2, 4, 5 become 1, 2, 3, 4: the 4 is stored as 3 first, which frees 4 for the next
    // task.
    int number = 0;
    for (const RecordNumber record : tasks) {
        if (F4INT(tasks[TODO::Sr_No]) != ++number)
            changes.push_back({record, TODO::Sr_No, std::to_string(number)});
    }
    return StoreEach(tasks, changes);
}

/// Frees a number by moving its task, and all that follow, down by one, the last first.
bool OpenNumberGap(const TableView& tasks, int number) {
    // Collected before anything is stored, since a new number moves a record within the order
    // being walked. Opening 3 in a list of five stores 5 as 6, 4 as 5, then 3 as 4.
    std::vector<FieldChange> changes;
    EngineResult step = X4BOTTOM(tasks);
    for (; step == R4SUCCESS && F4INT(tasks[TODO::Sr_No]) >= number; step = X4SKIP(tasks, -1))
        changes.push_back({D4RECNO(tasks), TODO::Sr_No, std::to_string(F4INT(tasks[TODO::Sr_No]) + 1)});
    // Reaching the top of the list is a normal end; only an error stops the renumbering.
    return step != R4ERROR && StoreEach(tasks, changes);
}

RecordNumber WriteNewTask(const TableView& tasks, const TaskItem& task) {
    // After the append the new record is the current one, so its number can be read from the view.
    return WriteToDoRecord(task, tasks, WriteMode::Append) ? D4RECNO(tasks) : 0;
}

/// Written before it is deleted: at worst the task is in both lists, never in neither. Leaves a gap behind.
bool CarryTask(ToDoList destination, RecordNumber record) {
    const TableView source(ToDoTable(OtherList(destination)));
    if (!GoToLiveRecord(source, record))
        return false;
    TaskItem task = LoadTaskItem(source);
    task.note = TrimRight(task.note);
    if (destination == ToDoList::Later)
        task.dueDate = AddDays(A4TODAY(), DaysPutOff);
    // The deletion runs only if the append gave a record number.
    return AppendTask(destination, task) != 0 && DeleteRecord(source, record);
}

void MoveDueLaterTasks(const TableView& later) {
    const std::string today = A4TODAY();
    for (const RecordNumber record : later) {
        // Stops at the first task that cannot be carried; those not yet reached stay in the Later
        // list.
        if (BelongsInNowList(LoadTaskItem(later), today) && !CarryTask(ToDoList::Now, record))
            return;
    }
}

std::string SortKey(const TaskItem& task, TaskOrder order) {
    switch (order) {
    // Priority is compared first and the date decides between equals: '1' with any date comes
    // before '2'.
    case TaskOrder::Priority: return task.priority + task.dueDate;
    case TaskOrder::DueDate: return task.dueDate;
    case TaskOrder::Status: return task.status;
    case TaskOrder::Number: break;
    }
    // Equal keys for all tasks let the stable sort keep the list order.
    return "";
}

/// Replaces a list by the tasks that the view shows of it.
bool ReplaceList(const TableView& kept, TaskOrder order) {
    // The engine would wait for as long as the other copy shows the list, which may be all day.
    if (D4USED_ELSEWHERE(kept)) {
        CodeBaseSettings.reportError(D4NAME(kept) +
                                     ".DFT cannot be rewritten while another user has it open");
        return false;
    }
    const auto fill = [&](const TableHandle& work) {
        // All tasks are in memory before the first is written, because their new numbers follow
        // from the sorted order.
        std::vector<TaskItem> tasks;
        for (X4TOP(kept); !D4EOF(kept); X4SKIP(kept))
            tasks.push_back(LoadTaskItem(kept));
        std::stable_sort(tasks.begin(), tasks.end(), [&](const TaskItem& left, const TaskItem& right) {
            return SortKey(left, order) < SortKey(right, order);
        });
        int number = 0;
        for (TaskItem& task : tasks) {
            task.number = ++number;
            // Giving up here makes the replacement fail as a whole, so the old list remains.
            if (!WriteToDoRecord(task, work, WriteMode::Append))
                return false;
        }
        return AddDeletedBlankIfEmpty(work);
    };
    return D4REPLACE(kept, fill) == R4SUCCESS;
}

} // namespace

std::vector<RecordNumber> ListTasks(ToDoList list, const ToDoFilter& filter) {
    std::vector<RecordNumber> records;
    // The temporary view lives until the loop ends.
    for (const RecordNumber record : TableView(ToDoTable(list), TODOFILTERFUNC, &filter))
        records.push_back(record);
    return records;
}

std::optional<TaskItem> LoadTask(ToDoList list, RecordNumber record) {
    const TableView tasks(ToDoTable(list));
    return GoToLiveRecord(tasks, record) ? std::optional(LoadTaskItem(tasks)) : std::nullopt;
}

bool HasRoomForTask(ToDoList list) {
    // Judged by the last number, not by a count: tasks numbered 1, 2 and 5 use up five numbers.
    return LastNumber(TableView(ToDoTable(list))) < HighestTaskNumber;
}

RecordNumber AppendTask(ToDoList list, TaskItem task) {
    const TableView tasks(ToDoTable(list));
    task.number = LastNumber(tasks) + 1;
    return WriteNewTask(tasks, task);
}

RecordNumber InsertTaskBefore(ToDoList list, TaskItem task, RecordNumber place) {
    const TableView tasks(ToDoTable(list));
    // Room is checked first because opening the gap raises the last number by one.
    if (!HasRoomForTask(list) || !GoToLiveRecord(tasks, place))
        return 0;
    // Read before OpenNumberGap, which moves the view to other records.
    task.number = F4INT(tasks[TODO::Sr_No]);
    const RecordNumber record = OpenNumberGap(tasks, task.number) ? WriteNewTask(tasks, task) : 0;
    // If the shift or the write failed, closing the gap brings the shifted tasks back down.
    if (record == 0)
        CloseNumberGap(list);
    return record;
}

bool ChangeTask(ToDoList list, RecordNumber record, TaskItem task) {
    const TableView tasks(ToDoTable(list));
    if (!GoToLiveRecord(tasks, record))
        return false;
    // Replaces whatever number the caller passed, so an edit cannot move the task.
    task.number = F4INT(tasks[TODO::Sr_No]);
    return WriteToDoRecord(task, tasks, WriteMode::Overwrite);
}

std::optional<TaskItem> CutTaskRecord(ToDoList list, RecordNumber record) {
    const TableView tasks(ToDoTable(list));
    std::optional<TaskItem> task = LoadTask(list, record);
    if (!task || !DeleteRecord(tasks, record))
        return std::nullopt;
    // The result is not passed on: the task has already left the list, and the caller must receive
    // it even if a gap stays.
    CloseNumberGap(list);
    return task;
}

bool MoveTaskToList(ToDoList destination, RecordNumber record) {
    // False can also mean that the task has moved but the gap behind it is still open.
    return CarryTask(destination, record) && CloseNumberGap(OtherList(destination));
}

void PrepareToDoLists() {
    const TableView now(ToDoTable(ToDoList::Now));
    const TableView later(ToDoTable(ToDoList::Later));
    // The Now list is closed before tasks are appended to it, so they continue an unbroken
    // numbering. The Later list is closed last, as each task carried off leaves a gap there.
    if (!now || !later || !AddDeletedBlankIfEmpty(now) || !AddDeletedBlankIfEmpty(later) ||
        !CloseNumberGap(ToDoList::Now))
        return;
    MoveDueLaterTasks(later);
    CloseNumberGap(ToDoList::Later);
}

bool RebuildToDoList(ToDoList list, TaskOrder order) {
    return ReplaceList(TableView(ToDoTable(list)), order);
}

bool DeleteSelectedTasks(ToDoList list, const ToDoFilter& selection, TaskOrder order) {
    // The selection turned round: what it keeps is skipped here. Deleted records need their own
    // test, or those that the selection rejects would return to the list.
    const TableView rest(ToDoTable(list), [&](const TableHandle& task) {
        return D4DELETED(task) || TODOFILTERFUNC(task, &selection) == FILTER_KEEP ? FILTER_SKIP : FILTER_KEEP;
    });
    return ReplaceList(rest, order);
}

} // namespace kv::planner
