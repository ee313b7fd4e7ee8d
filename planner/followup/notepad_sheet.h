// The picture of the notepad: a ruled, ring-bound sheet with four tabs on its right edge, and what lies
// where.
#pragma once

#include "planner/model/notepad.h"
#include "platform/window/canvas.h"

namespace kv::planner {

/// Room for 25 letters of a title besides the date, the rings and the tabs.
int NotepadWidth();
int FollowUpLinesPerPage(Size notepad);

/// From the rule above the line to the one below it, across the whole sheet.
Rect LineRect(Size notepad, int line);
/// Where a click turns the page by that step, 1 or -1.
Rect ArrowRect(Size notepad, int step);
Rect TabRect(Size notepad, int tab);
/// Of the tabs' names: smaller while a name of eight letters would be longer than a tab's step.
Font TabLabelFont(Size notepad);
/// The tab that is seen at the point, since they overlap.
std::optional<int> TabAt(Size notepad, int currentTab, Point point);

void PaintFollowUpPage(const Canvas& canvas, Size notepad, const Notepad& pad);

} // namespace kv::planner
