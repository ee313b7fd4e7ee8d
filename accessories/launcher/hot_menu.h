// The hidden window that shows the hot menu when HOT.DLL asks for it, and starts what is chosen.
#pragma once

#include "platform/window/window.h"

namespace kv::accessories {

void RegisterHotMenuClass();
void CreateHotMenuWindow(Window mainWindow);

/// False while the menu, or the launcher opened from it, is up.
bool IsHotMenuArmed();

} // namespace kv::accessories
