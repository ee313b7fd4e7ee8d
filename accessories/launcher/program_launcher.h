#pragma once

#include "accessories/model/launcher_list.h"
#include "platform/window/window.h"

namespace kv::accessories {

/// Lets the user browse for programs and change the list, which is saved when the dialog closes.
void OpenProgramLauncher(Window owner, const LauncherList& stored);

} // namespace kv::accessories
