#pragma once

#include "platform/window/window.h"

namespace kv::shell {

/// Asks for the password when one is set. False when the program must end.
bool CheckLogin(Window mainWindow);

/// Where the dialogs of the start-up stand: at the top of the work area, in the middle.
void PlaceDialogAtTop(Window dialog);

} // namespace kv::shell
