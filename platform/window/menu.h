// The menu bar, pop-up menus, a dialog's system menu, and accelerators.
#pragma once

#include "platform/window/window.h"

namespace kv {

/// One without a text is a separator; one with items opens them. A tab in the text sets off a key's name.
struct MenuItem {
    std::string text;
    int command = 0;
    std::vector<MenuItem> items;
    bool greyed = false;
};

/// Choices arrive as WM_COMMAND.
void SetMenu(Window mainWindow, const std::vector<MenuItem>& items);
/// An item of the menu bar that is not enabled looks the same but cannot be chosen.
void EnableMenuItem(Window mainWindow, int command, bool enable);

/// Shows a menu at a place on the screen until it closes, and posts the choice to the owner as WM_COMMAND.
void TrackPopupMenu(Window owner, const std::vector<MenuItem>& items, Point at);
Point GetCursorPos();

/// The items before "Move" in a dialog's system menu; set them on WM_INITMENUPOPUP.
void SetSystemMenuItems(Window dialog, std::vector<MenuItem> items);

struct Accelerator {
    int keyCode = 0;
    int command = 0;
    bool alt = false;
};
/// Sends the command of a key that is in the table to the window, and answers whether it did.
bool TranslateAccelerator(Window window, std::span<const Accelerator> table, const Message& message);

} // namespace kv
