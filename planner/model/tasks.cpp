/*
 * Reads a task from the current record and judges it by status and due date. The date tests
 * compare day numbers, in which a blank date is 0 and so earlier than any real day. IsDueBy builds
 * on IsOverdue and only adds the demand for a due date.
 */
#include "planner/model/tasks.h"

#include "shell/data/fields.h"
#include "shell/support/dates.h"

namespace kv::planner {
namespace {

/// The Now list looks this many days ahead.
constexpr int NowHorizon = 7;

} // namespace

ToDoList ShownToDoList() {
    return NowListShown ? ToDoList::Now : ToDoList::Later;
}

ToDoList OtherList(ToDoList list) {
    return list == ToDoList::Now ? ToDoList::Later : ToDoList::Now;
}

TaskItem LoadTaskItem(const TableHandle& tasks) {
    // The note is taken as stored, without trimming.
    return {.number = F4INT(tasks[TODO::Sr_No]),
            .priority = F4CHAR(tasks[TODO::Priority]),
            .note = M4STR(tasks[TODO::Tdstr]),
            .status = FieldText(tasks[TODO::Sflg]),
            .dueDate = F4STR(tasks[TODO::Ddate]),
            .description = FieldText(tasks[TODO::thead])};
}

TaskItem NewTask(ToDoList list) {
    return {.priority = LowPriority,
            .dueDate = AddDays(A4TODAY(), list == ToDoList::Later ? NowHorizon + 1 : 0)};
}

std::string GetPriorityText(char priority) {
    switch (priority) {
    case HighPriority: return "High";
    case MediumPriority: return "Medium";
    case LowPriority: return "Low";
    default: return "";
    }
}

bool IsDone(const TaskItem& task) {
    return IsPermanentName(TaskStatuses, task.status);
}

bool IsOverdue(const TaskItem& task, std::string_view today) {
    return !IsDone(task) && A4LONG(task.dueDate) <= A4LONG(today);
}

bool IsDueBy(const TaskItem& task, std::string_view date) {
    return A4LONG(task.dueDate) > 0 && IsOverdue(task, date);
}

bool BelongsInNowList(const TaskItem& task, std::string_view today) {
    // Day 107 moves when today is 100, and 108 stays. A task without a due date always belongs in
    // the Now list.
    return A4LONG(task.dueDate) <= A4LONG(today) + NowHorizon;
}

} // namespace kv::planner
