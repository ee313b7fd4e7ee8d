// The modal dialogs of the follow-up notepad. Each editor writes to the record it was opened on.
#pragma once

#include "planner/model/notepad.h"
#include "platform/window/window.h"

namespace kv::planner {

/// Edits the item of that record, or for record 0 a new one in the tab. Answers the record written; 0 after
/// Cancel.
RecordNumber OpenFollowUpEditDialog(Window owner, RecordNumber record, int tab);
void OpenFollowUpNoteDialog(Window owner, RecordNumber record);
/// Puts the notepad into search mode when the text is found.
void OpenFollowUpSearchDialog(Window owner, Notepad& pad);

} // namespace kv::planner
