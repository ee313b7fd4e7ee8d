// The reports of the to-do list, the phone list and the follow-up notepad.
#pragma once

#include "platform/window/message.h"
#include "shell/data/filters.h"

namespace kv::contacts {

/// The list on show.
void PrintToDoList(Window owner, const ToDoFilter& filter);
/// The calls of PhoneListFilterDate.
void PrintPhoneList(Window owner, bool withNotes);
/// What the filter's search finds or, without a search, the marked items; never one without a due date.
void PrintFollowUps(Window owner, const FollowUpFilter& filter, bool onePerPage);

} // namespace kv::contacts
