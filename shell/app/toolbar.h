// The strip at the right of the main window: a button for each tool, and today's date below them.
#pragma once

#include "platform/window/window.h"

namespace kv::shell {

/// The room at the top of the strip that is left for the clock.
constexpr int ClockHeight = 25;

void RegisterToolbarClasses();
Window CreateToolbar(Window mainWindow);
/// Opens the tool whose button has that mnemonic; false when none has.
bool PressToolbarKey(const Key& key);

} // namespace kv::shell
