#include "shell/app/main_window.h"

#include "accessories/launcher/hot_menu.h"
#include "platform/help/help.h"
#include "platform/hot/hot.h"
#include "platform/window/loop.h"
#include "shell/app/commands.h"
#include "shell/app/session.h"
#include "shell/app/toolbar.h"
#include "shell/data/directory.h"
#include "shell/data/reminder_flags.h"
#include "shell/support/dates.h"
#include "shell/tools/tools.h"

namespace kv::shell {
namespace {

constexpr std::string_view ClassName = "Korvane#001";

bool IsReminderShowing() {
    return CallReminderShowing || AppointmentReminderShowing;
}

void PaintSignOnScreen(const Canvas& canvas) {
    if (!ModuleOpen || IsReminderShowing())
        canvas.picture(WorkArea().centred(PictureSize("signon")), "signon");
}

/// The tool bar leaves a column of the background between itself and the work area, and runs out past the
/// right edge.
void LayOutMainWindow(Window window) {
    const Rect client = GetClientRect(window);
    const int eighth = client.width / 8;
    MoveWindow(ToolbarWindow, {client.width - eighth + 1, 0, eighth + 1, client.height});
}

/// F1 and Alt+F1 both come as system keys, from whichever window has the focus.
void PressSystemKey(Window window, const Message& message) {
    if (message.key.code == VK_F1)
        PostCommand(window, CMD_HELP_CONTENTS);
    else
        DefWindowProc(window, message);
}

void FollowActivation(Window window, bool active) {
    if (!active) {
        HotSetMode(HotMode::Suspended);
        return;
    }
    if (!IsReminderShowing())
        RestoreMaximized(window);
    if (accessories::IsHotMenuArmed()) {
        HotSetMode(HotMode::Listening);
        ChangeToDataDirectory();
        if (!IsReminderShowing())
            SetFocus(ActiveModuleDialog);
    }
    // The help window stands for a program of its own. While it is open, it may be what the user came back
    // to, and then it stays in front.
    if (ActiveModuleDialog && !IsHelpOpen())
        SetActiveWindow(ActiveModuleDialog);
}

void CloseMainWindow(Window window) {
    SendCommand(ActiveModuleDialog, CMD_CLOSE_MODULE);
    WinHelp(HelpFile, HELP_QUIT);
    CloseSession();
    DestroyWindow(window);
}

Result MainWndProc(Window window, const Message& message) {
    switch (message.id) {
    case WM_COMMAND: RunMainCommand(message.command()); break;
    case WM_RUN_PENDING_REORGANIZE: PostCommand(window, CMD_REORGANIZE); break;
    case WM_PAINT: PaintSignOnScreen(message.canvas()); break;
    case WM_SIZE: LayOutMainWindow(window); break;
    case WM_SETFOCUS: SetFocus(ActiveModuleDialog); break;
    case WM_SYSKEYDOWN: PressSystemKey(window, message); break;
    case WM_ACTIVATEAPP: FollowActivation(window, message.wParam != 0); break;
    case WM_WININICHANGE:
        if (ReadInternationalSettings())
            InvalidateAllWindows();
        break;
    case WM_CLOSE:
    case WM_ENDSESSION: CloseMainWindow(window); break;
    case WM_DESTROY: PostQuitMessage(); break;
    default: return DefWindowProc(window, message);
    }
    return 0;
}

} // namespace

void RegisterMainWindowClass() {
    RegisterClass({std::string(ClassName), MainWndProc, colour::Teal});
}

void OpenMainWindow() {
    MainWindow = CreateMainWindow(ClassName, "Korvane for Windows", "todol");
    SetMenu(MainWindow, MainMenu());
    ToolbarWindow = CreateToolbar(MainWindow);
    ShowMaximized(MainWindow);
    LayOutMainWindow(MainWindow);
    UpdateWindows();
}

} // namespace kv::shell
