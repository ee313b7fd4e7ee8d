// One task of a to-do list: reading it, and what its status, priority and due date mean.
#pragma once

#include "shell/data/name_list.h"
#include "shell/data/records.h"
#include "shell/data/tables.h"

#include <string>
#include <string_view>

namespace kv::planner {

enum TaskPriority : char { NoPriority = '\0', HighPriority = '1', MediumPriority = '2', LowPriority = '3' };

constexpr int TaskDescriptionLength = 35;

/// The names that a task's status is chosen from.
inline const NameList TaskStatuses = {.table = ToDoStatusTable,
                                      .nameLength = 6,
                                      .upperCase = true,
                                      .newEntry = "<< New >>",
                                      .permanentName = "DONE"};

/// Which list the to-do tool or the diary's picker showed last. The day sheet prints that one.
inline bool NowListShown = true;

ToDoList ShownToDoList();
ToDoList OtherList(ToDoList list);

/// The table's current record with its note. Status and description are without trailing blanks.
TaskItem LoadTaskItem(const TableHandle& tasks);
/// What Insert proposes. A new Later task is due on the first day that keeps it in its list.
TaskItem NewTask(ToDoList list);

/// "High", "Medium" or "Low"; empty for any other value.
std::string GetPriorityText(char priority);

bool IsDone(const TaskItem& task);
/// Not done, and due by that day or without a due date: the lists mark such a task.
bool IsOverdue(const TaskItem& task, std::string_view today);
/// Not done, and with a due date on or before that day: such a task is part of the day's plan.
bool IsDueBy(const TaskItem& task, std::string_view date);
/// Whether a Later task's time has come to move to the Now list.
bool BelongsInNowList(const TaskItem& task, std::string_view today);

} // namespace kv::planner
