// HOT.DLL: Ctrl+Alt+K asks for the hot menu. The get-message hook hears the key in any X11 window; where the
// desktop allows no such key, the keyboard hook hears it in Korvane's own.
#pragma once

#include "platform/window/loop.h"

namespace kv {

/// Posted to the hot-menu window; its point is the pointer's place on the screen.
constexpr MessageId WM_HOTMENU = WM_USER + 17;

/// Listens for the key for as long as the window lives, and keeps the window's data for that. The two hooks
/// pass everything else on to the previous ones.
void HotInitialize(Window hotMenuWindow, KeyboardHook previousKeyboardHook,
                   GetMessageHook previousGetMessageHook);

enum class HotMode { Listening, Suspended };
/// Suspends the keyboard hook only: the desktop-wide key is for the times when Korvane is not active.
void HotSetMode(HotMode mode);

bool HotKeyboardHook(const Key& key);
void HotGetMessageHook();

} // namespace kv
