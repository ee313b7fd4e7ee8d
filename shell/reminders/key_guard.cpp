/*
 * Records when a key other than Tab last arrived, and claims all keys from the dialog until a
 * second has gone by since then.
 */
#include "shell/reminders/key_guard.h"

#include "resources/reminders.h"

namespace kv::shell {
namespace {

constexpr Milliseconds TypingPause(1000);

Result KeyGuardWndProc(Window guard, const Message& message) {
    auto& lastTyped = WindowData<Milliseconds>(guard);
    switch (message.id) {
    // Creation counts as typing, so the guard holds from the start.
    case WM_CREATE: lastTyped = GetTickCount(); return 0;
    case WM_KEYDOWN:
        if (message.key.code != VK_TAB)
            lastTyped = GetTickCount();
        return 0;
    case WM_GETDLGCODE:
        return GetTickCount() - lastTyped < TypingPause ? DLGC_WANTALLKEYS : DLGC_WANTCHARS | DLGC_WANTRETURN;
    default: return DefWindowProc(guard, message);
    }
}

} // namespace

void RegisterKeyGuardClass() {
    RegisterClass({std::string(KeyGuardClass), KeyGuardWndProc});
}

} // namespace kv::shell
