/*
 * Brings up the hot menu from two sources: keys that reach the program's keyboard hook, and a key
 * claimed for the whole desktop. Either way a message with the cursor's position is posted to the
 * menu's window. HotInitialize must run first, as it sets that window and the hooks to call next.
 */
#include "platform/hot/hot.h"

#include "platform/hot/desktop_key.h"
#include "platform/window/menu.h"

namespace kv {
namespace {

constexpr char HotLetter = 'K';

struct Listener {
    Window window;
    KeyboardHook previousKeyboardHook = nullptr;
    GetMessageHook previousGetMessageHook = nullptr;
    // The window's data slot owns the key, so this does not keep it claimed after the slot lets
    // go.
    std::weak_ptr<DesktopKey> desktopKey;
    HotMode mode = HotMode::Listening;
};

Listener listener;

void AskForMenu() {
    PostMessage(listener.window, {.id = WM_HOTMENU, .point = GetCursorPos()});
}

} // namespace

void HotInitialize(Window hotMenuWindow, KeyboardHook previousKeyboardHook,
                   GetMessageHook previousGetMessageHook) {
    const auto desktopKey = std::make_shared<DesktopKey>(HotLetter);
    WindowDataSlot(hotMenuWindow) = desktopKey;
    // The mode is left out and so returns to Listening.
    listener = {hotMenuWindow, previousKeyboardHook, previousGetMessageHook, desktopKey};
}

void HotSetMode(HotMode mode) {
    listener.mode = mode;
}

bool HotKeyboardHook(const Key& key) {
    if (listener.mode == HotMode::Listening && key.code == HotLetter && key.control && key.alt &&
        !key.shift) {
        // The previous hook does not see this key.
        AskForMenu();
        return true;
    }
    return listener.previousKeyboardHook != nullptr && listener.previousKeyboardHook(key);
}

void HotGetMessageHook() {
    // Must run on each call, since takePress also switches the wake-up for the next press on
    // again.
    if (const auto desktopKey = listener.desktopKey.lock(); desktopKey && desktopKey->takePress())
        AskForMenu();
    if (listener.previousGetMessageHook != nullptr)
        listener.previousGetMessageHook();
}

} // namespace kv
