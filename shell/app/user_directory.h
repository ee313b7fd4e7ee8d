// Whose tables the program works on: those beside it, or on a network those of the user who is named.
#pragma once

#include "platform/window/window.h"

namespace kv::shell {

/// Sets DataDirectory and makes it current. False when the user cancels, or there are no settings to read.
bool ChooseDataDirectory(Window mainWindow);

} // namespace kv::shell
