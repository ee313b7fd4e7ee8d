/*
 * Opens and closes the tools' dialogs, keeps the tool bar's buttons in step with them and places
 * windows in the work area. CloseActiveModule sends CMD_CLOSE_MODULE to the active dialog; the
 * wrapper that CreateToolDialog put around its procedure then destroys the window and releases the
 * button.
 */
#include "shell/tools/tools.h"

namespace kv {
namespace {

Rect WorkAreaOnScreen() {
    // While the main window is hidden, the whole screen serves as the area.
    return IsWindowVisible(MainWindow) ? ClientToScreen(MainWindow, WorkArea()) : GetScreenRect();
}

} // namespace

void SetToolButton(MainCommand command, bool pressed) {
    SendMessage(ToolbarWindow, {WM_BUTTON_STATE, command, pressed ? 1 : 0});
}

bool CloseActiveModule(int command) {
    // A pressed button means that this command's own tool is the open one, so nothing is closed.
    if (SendMessage(ToolbarWindow, {WM_BUTTON_QUERY, command}) != 0)
        return false;
    SendCommand(ActiveModuleDialog, CMD_CLOSE_MODULE);
    return true;
}

Window CreateToolDialog(MainCommand command, DialogTemplate dialog, DialogProc proc) {
    dialog.kind = DialogKind::Child;
    if (dialog.size == Size())
        dialog.size = WorkArea().size();
    return CreateDialog(dialog, MainWindow,
                        [command, proc = std::move(proc)](Window window, const Message& message) {
                            // Set before the tool's procedure runs, so that it already finds its
                            // own dialog here during WM_INITDIALOG.
                            if (message.id == WM_INITDIALOG)
                                ActiveModuleDialog = window;
                            // The procedure comes first, while its window and controls still
                            // exist. Its answer to CMD_CLOSE_MODULE is not used: the dialog closes
                            // either way.
                            const bool handled = proc(window, message);
                            if (message.id != WM_COMMAND || message.command() != CMD_CLOSE_MODULE)
                                return handled;
                            DestroyWindow(window);
                            SetToolButton(command, false);
                            return true;
                        });
}

Rect WorkArea() {
    const Rect client = GetClientRect(MainWindow);
    // An eighth of the width is left to the tool bar: a client width of 800 gives a work area of
    // 700.
    return {0, 0, client.width - client.width / 8, client.height};
}

void PlaceDialogInWorkArea(Window dialog) {
    const Rect area = WorkAreaOnScreen();
    const Rect rect = GetWindowRect(dialog);
    MoveWindowTo(dialog, {area.right() - rect.width, area.bottom() - rect.height});
}

void CenterDialogInWorkArea(Window dialog) {
    MoveWindow(dialog, WorkAreaOnScreen().centred(GetWindowRect(dialog).size()));
}

} // namespace kv
