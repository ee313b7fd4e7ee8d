// How the list on show looks: its header strip, its rows, and the Now/Later tab at its foot.
#pragma once

#include "platform/engine/engine.h"
#include "platform/window/window.h"

namespace kv::planner {

void RegisterToDoClasses();

Colour TaskSheetPaper();
/// The row's data is a record of the view.
void DrawTaskListItem(const DrawItem& item, const FilterCursor& tasks);

} // namespace kv::planner
