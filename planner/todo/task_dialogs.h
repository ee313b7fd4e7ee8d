// The modal dialogs of the to-do tool.
#pragma once

#include "planner/model/task_lists.h"
#include "platform/window/window.h"

namespace kv::planner {

/// Edits the task of that record, or for record 0 a new one. Answers the record written; 0 after Cancel.
RecordNumber OpenTaskDialog(Window owner, ToDoList list, RecordNumber record);
/// Nothing after Cancel.
std::optional<TaskOrder> OpenSortDialog(Window owner);
std::optional<ToDoFilter> OpenSelectDialog(Window owner);

} // namespace kv::planner
