// The strip at the right of the main window: the clock, a button for each tool, and today's date.
#pragma once

#include "platform/window/window.h"

namespace kv::shell {

void RegisterToolbarClasses();
Window CreateToolbar(Window mainWindow);

} // namespace kv::shell
