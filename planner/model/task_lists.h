// What changes the two to-do lists. The tasks of a list are numbered 1 to n, which is their order.
//
// Renumbering goes task by task, always into the free number, so a kill or a failure half-way leaves a gap
// but never two tasks out of order. Nothing here relies on there being no gap: tasks are named by their
// record numbers, and PrepareToDoLists closes any gap that it finds.
//
// Each call uses a view of its own. Whoever makes many keeps a view of the list open meanwhile.
#pragma once

#include "planner/model/tasks.h"
#include "shell/data/filters.h"

#include <optional>
#include <vector>

namespace kv::planner {

enum class TaskOrder { Number, Priority, DueDate, Status };

/// The record numbers of the tasks that pass the filter, in list order.
std::vector<RecordNumber> ListTasks(ToDoList list, const ToDoFilter& filter = {});
/// Nothing when the task is no longer there, which is reported.
std::optional<TaskItem> LoadTask(ToDoList list, RecordNumber record);
bool HasRoomForTask(ToDoList list);

/// Adds the task at the end, and answers its record; 0 when the list is full or the write fails.
[[nodiscard]] RecordNumber AppendTask(ToDoList list, TaskItem task);
/// The same, but the task takes the place of another, which moves down with all that follow it.
[[nodiscard]] RecordNumber InsertTaskBefore(ToDoList list, TaskItem task, RecordNumber place);
/// The task keeps its number.
[[nodiscard]] bool ChangeTask(ToDoList list, RecordNumber record, TaskItem task);
/// Takes a task out of its list and hands it over; nothing when it is still in the list.
[[nodiscard]] std::optional<TaskItem> CutTaskRecord(ToDoList list, RecordNumber record);

/// Moves a task of the other list to the end of this one. A task put off until later is due in two weeks.
[[nodiscard]] bool MoveTaskToList(ToDoList destination, RecordNumber record);
/// Makes both lists ready to be shown: the Later tasks that are nearly due move up, and gaps are closed.
void PrepareToDoLists();

/// Writes the list anew, all or nothing, numbered 1 to n in that order. Ties keep their old order.
/// While another copy of the program uses the list, that is reported and nothing changes.
[[nodiscard]] bool RebuildToDoList(ToDoList list, TaskOrder order);
/// Deletes the tasks that pass the filter, and rebuilds the list from the rest.
[[nodiscard]] bool DeleteSelectedTasks(ToDoList list, const ToDoFilter& selection, TaskOrder order);

} // namespace kv::planner
