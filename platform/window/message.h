// Windows as checked handles, and what is said to them.
#pragma once

#include "platform/window/canvas.h"

#include <memory>
#include <string>

namespace kv {

/// Ids are never used twice, and every call on a window that is gone does nothing.
class Window {
public:
    Window() = default;
    explicit Window(std::uint32_t id) : id_(id) {}

    /// True while the window exists.
    explicit operator bool() const;
    /// The child with that control id.
    Window operator[](int controlId) const;

    std::uint32_t id() const { return id_; }
    auto operator<=>(const Window&) const = default;

private:
    std::uint32_t id_ = 0;
};

using MessageId = unsigned;

enum : MessageId {
    WM_CREATE = 1,
    WM_INITDIALOG, ///< The controls exist; the dialog is not on show yet.
    WM_CLOSE,      ///< A dialog that leaves it alone gets the command IDCANCEL.
    WM_DESTROY,    ///< Its children still exist.
    WM_SIZE,
    WM_PAINT,    ///< canvas(), on the window's bare background.
    WM_DRAWITEM, ///< drawItem(), to the parent of an owner-drawn list.
    WM_SETFOCUS,
    WM_KILLFOCUS,
    WM_GETTEXT, ///< Fill text().
    WM_SETTEXT, ///< Take text().
    WM_GETDLGCODE,
    WM_COMMAND,    ///< command() and notification().
    WM_VSCROLL,    ///< command() is the spin bar's id; step() is -1 for its upper arrow and +1 for the lower,
                   ///< and 0 when the mouse lets go of an arrow.
    WM_VKEYTOITEM, ///< To the parent of the list command(), before the list acts on key. True takes the key.
    WM_KEYDOWN,    ///< key. A button passes Backspace on to its parent.
    WM_SYSKEYDOWN, ///< A key with Alt, or F1 or F10. It rises to the parents and owners until one takes it.
    WM_LBUTTONDOWN, ///< point, in client coordinates.
    WM_LBUTTONDBLCLK,
    WM_LBUTTONUP,
    WM_MOUSEMOVE,  ///< Only while the button is held.
    WM_MOUSEWHEEL, ///< step() is positive towards the end.
    WM_TIMER,      ///< wParam is the timer's id.
    WM_CUT,
    WM_COPY,
    WM_PASTE,
    WM_SYSCOMMAND,    ///< command() was chosen from the system menu.
    WM_INITMENUPOPUP, ///< The system menu is about to open.
    WM_ACTIVATEAPP,   ///< To the main window; wParam is 1 or 0.
    WM_WININICHANGE,  ///< To the main window.
    WM_ENDSESSION,    ///< To the main window, once every modal dialog has ended.
    WM_COMMNOTIFY,
    WM_USER = 0x400,
};

enum Notification {
    BN_CLICKED = 0, ///< Also that of menu items and accelerators.
    EN_CHANGE,
    EN_SETFOCUS,
    EN_KILLFOCUS,
    LBN_SELCHANGE, ///< Only when the user changed it, as for all that follow.
    LBN_DBLCLK,
    LBN_SETFOCUS,
    LBN_KILLFOCUS,
    CBN_SELCHANGE,
};

constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;

/// The answers to WM_GETDLGCODE: the keys that dialog navigation must leave to the control.
enum DialogCode : unsigned {
    DLGC_WANTARROWS = 1,
    DLGC_WANTCHARS = 2,
    DLGC_WANTRETURN = 4,
    DLGC_WANTALLKEYS = 8
};

/// A key that types a letter, digit or sign has the code of that character in upper case.
enum KeyCode {
    VK_BACK = 8,
    VK_TAB = 9,
    VK_RETURN = 13,
    VK_ESCAPE = 27,
    VK_SPACE = 32,
    VK_PRIOR = 0x100,
    VK_NEXT,
    VK_HOME,
    VK_END,
    VK_LEFT,
    VK_UP,
    VK_RIGHT,
    VK_DOWN,
    VK_F1,
    VK_F2,
    VK_F3,
    VK_F10,
    VK_OTHER,
};

struct Key {
    int code = 0;
    char character = 0; ///< What it types, if anything.
    bool shift = false;
    bool control = false;
    bool alt = false;
};

struct DrawItem {
    int listId = 0;
    int row = 0;
    std::int64_t data = 0;
    std::string text;
    Rect rect;
    bool selected = false;
    Canvas canvas; ///< In the list's font, and clipped to the row and the line below it.
};

using Result = std::int64_t;

struct Message {
    MessageId id = 0;
    std::int64_t wParam = 0;
    std::int64_t lParam = 0;
    Key key;
    Point point;
    Window window; ///< Filled in on sending.
    void* detail = nullptr;
    std::shared_ptr<void> toolkitEvent;

    int command() const { return static_cast<int>(wParam); }
    Notification notification() const { return static_cast<Notification>(lParam); }
    int step() const { return static_cast<int>(lParam); }
    Canvas canvas() const { return Canvas(window); }
    std::string& text() const { return *static_cast<std::string*>(detail); }
    const DrawItem& drawItem() const { return *static_cast<const DrawItem*>(detail); }
};

Result SendMessage(Window window, Message message);
void PostMessage(Window window, Message message);

inline void SendCommand(Window window, int command, std::int64_t notification = BN_CLICKED) {
    SendMessage(window, {WM_COMMAND, command, notification});
}

inline void PostCommand(Window window, int command, std::int64_t notification = BN_CLICKED) {
    PostMessage(window, {WM_COMMAND, command, notification});
}

} // namespace kv
