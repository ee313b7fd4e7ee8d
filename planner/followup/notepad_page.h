// The notepad as a control. It moves its cursor, turns pages, changes tabs and marks items by itself, and
// then tells its dialog LBN_SELCHANGE; a double click on an item is LBN_DBLCLK.
#pragma once

#include "planner/model/notepad.h"
#include "platform/window/window.h"

namespace kv::planner {

void RegisterFollowUpPageClass();
/// Whoever changes it invalidates the page.
Notepad& NotepadOf(Window page);

} // namespace kv::planner
