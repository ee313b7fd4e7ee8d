/*
 * Runs a hidden window that answers WM_HOTMENU with a popup of the launcher entries and carries
 * out the command chosen. The window installs the keyboard and message hooks when it is created
 * and puts the previous ones back when it is destroyed. The launcher list is loaded anew for each
 * menu and then kept, since a chosen command is an index into it. Arm brackets the menu and the
 * launcher dialog, so that no second menu opens while either is up.
 */
#include "accessories/launcher/hot_menu.h"

#include "accessories/launcher/program_launcher.h"
#include "platform/hot/hot.h"
#include "platform/window/menu.h"
#include "shell/controls/boxes.h"
#include "shell/tools/tools.h"

namespace kv::accessories {
namespace {

constexpr std::string_view ClassName = "HOTMENUPOP";
constexpr int WindowId = 10000;
// Entry commands count up from here, which leaves room for 1000 of them before LauncherCommand.
constexpr int FirstEntryCommand = 1000;
constexpr int LauncherCommand = 2000;

bool HotMenuArmed = true;
/// As the menu last showed it.
LauncherList launcherList;
KeyboardHook previousKeyboardHook = nullptr;
GetMessageHook previousGetMessageHook = nullptr;

void SetHotHooks(bool on) {
    // Each call keeps the hook it replaced, so calls must alternate between on and off; two in a
    // row with true would lose the hooks to restore.
    previousKeyboardHook = SetKeyboardHook(on ? HotKeyboardHook : previousKeyboardHook);
    previousGetMessageHook = SetGetMessageHook(on ? HotGetMessageHook : previousGetMessageHook);
}

void Arm(bool armed) {
    HotMenuArmed = armed;
    HotSetMode(armed ? HotMode::Listening : HotMode::Suspended);
}

/// A description's "&" is no mnemonic.
std::string MenuText(std::string_view description) {
    std::string text;
    // "R&D" becomes "R&&D", which the menu shows with one ampersand.
    for (const char character : description)
        text.append(character == '&' ? 2 : 1, character);
    return text.empty() ? " " : text;
}

std::vector<MenuItem> BuildHotMenu() {
    launcherList = LoadLauncherList();
    std::vector<MenuItem> items;
    // The size is read before the entry is added, so the third entry gets 1002.
    for (const LauncherEntry& entry : launcherList)
        items.push_back({MenuText(entry.description), FirstEntryCommand + static_cast<int>(items.size())});
    items.push_back({"&POPRUN", LauncherCommand});
    return items;
}

void ShowHotMenu(Window window, Point at) {
    // Nothing may be started, nor the list changed, by anybody who has not given the password.
    if (!HotMenuArmed || !LoggedIn)
        return;
    Arm(false);
    TrackPopupMenu(window, BuildHotMenu(), at);
    Arm(true);
}

void RunLauncherEntry(int index) {
    const WaitCursor hourglass;
    if (!StartLauncherEntry(launcherList.at(index)))
        ShowMessageBox(GetActiveWindow(), "Cannot run the application", "ERROR");
}

void RunHotMenuCommand(int command) {
    if (command != LauncherCommand) {
        RunLauncherEntry(command - FirstEntryCommand);
        return;
    }
    Arm(false);
    OpenProgramLauncher(GetActiveWindow(), launcherList);
    Arm(true);
}

Result HotMenuWndProc(Window window, const Message& message) {
    switch (message.id) {
    case WM_CREATE:
        SetHotHooks(true);
        // The hooks go in first, because their predecessors are passed on here.
        HotInitialize(window, previousKeyboardHook, previousGetMessageHook);
        return 0;
    case WM_HOTMENU: ShowHotMenu(window, message.point); return 0;
    case WM_COMMAND: RunHotMenuCommand(message.command()); return 0;
    case WM_DESTROY: SetHotHooks(false); return 0;
    default: return DefWindowProc(window, message);
    }
}

} // namespace

void RegisterHotMenuClass() {
    RegisterClass({std::string(ClassName), HotMenuWndProc});
}

void CreateHotMenuWindow(Window mainWindow) {
    CreateWindow(mainWindow, Custom(std::string(ClassName), WindowId, {}).with(WS_HIDDEN));
}

bool IsHotMenuArmed() {
    return HotMenuArmed;
}

} // namespace kv::accessories
