// The main window: the menu, the work area with the sign-on picture or the open tool, and the tool bar.
#pragma once

#include "platform/window/window.h"

namespace kv::shell {

constexpr MessageId WM_RUN_PENDING_REORGANIZE = WM_USER + 18;

void RegisterMainWindowClass();
/// Sets MainWindow and ToolbarWindow.
void OpenMainWindow();

} // namespace kv::shell
