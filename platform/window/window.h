// Making, placing, showing and focusing windows.
#pragma once

#include "platform/system/clock.h"
#include "platform/window/message.h"

#include <any>
#include <functional>
#include <vector>

namespace kv {

/// Passes what it does not handle to DefWindowProc. A window may destroy itself in the middle of a message.
using WindowProc = std::function<Result(Window, const Message&)>;
Result DefWindowProc(Window window, const Message& message);

struct WindowClass {
    std::string name; ///< Case-blind.
    WindowProc proc = DefWindowProc;
    /// Without one, whatever lies behind the window shows through.
    std::optional<Colour> background;
    /// Otherwise the second click is a WM_LBUTTONDOWN like the first.
    bool doubleClicks = false;
};
void RegisterClass(WindowClass windowClass);

enum WindowStyle : unsigned {
    WS_HIDDEN = 1U << 0,
    WS_DISABLED = 1U << 1,
    WS_TABSTOP = 1U << 2,
    WS_BORDER = 1U << 3,
    WS_GROUP = 1U << 4,       ///< Begins a new group of radio buttons right after another.
    WS_TRANSPARENT = 1U << 5, ///< Clicks go to whatever lies behind it.
    WS_FLOATING = 1U << 6,    ///< Hangs over all windows, in screen coordinates, like a drop-down list.
    SS_CENTER = 1U << 8,
    SS_RIGHT = 1U << 9,
    SS_WRAP = 1U << 10,
    SS_NOPREFIX = 1U << 11, ///< "&" is an ordinary character.
    ES_PASSWORD = 1U << 12,
    ES_READONLY = 1U << 13,
    LBS_SORT = 1U << 14,
    LBS_OWNERDRAW = 1U << 15,
    LBS_DISABLENOSCROLL = 1U << 16, ///< The scroll bar shows even when all rows fit.
    BS_DEFAULT = 1U << 17,          ///< Enter presses it.
    BS_MANUAL = 1U << 18,           ///< A radio button that the arrow keys reach without choosing it.
    BS_KEYPAD = 1U << 19, ///< Enter passes it by for the default button, even when it has the focus.
};

/// A child window as data. controls.h and bwcc.h have a function for each standard kind.
struct ControlTemplate {
    std::string className;
    int id = 0;
    Rect rect;
    std::string text;
    unsigned style = 0;
    std::string picture;
    int textLimit = 0;
    Colour textColour = colour::Black;
    std::optional<Colour> background;
    Font font = DialogFont;
    /// What a one-line edit shows, faintly, while it is empty.
    std::string placeholder;

    ControlTemplate with(unsigned styles) const;
    ControlTemplate without(unsigned styles) const;
    ControlTemplate coloured(Colour ink, std::optional<Colour> ground = {}) const;
    ControlTemplate inFont(const Font& newFont) const;
};

/// It lies above, and in the tab order after, the parent's earlier children.
Window CreateWindow(Window parent, const ControlTemplate& control);
/// The program's one framed window, hidden until ShowMaximized. The icon is a picture's name.
Window CreateMainWindow(std::string_view className, std::string_view title, std::string_view icon);
/// The window and its frame fill the work area of the screen and stay there: the frame has no sizing border
/// and no maximize box. Returns once the window has its final size.
void ShowMaximized(Window mainWindow);
/// Brings a minimized main window back, filling the work area, when another of the program's windows is the
/// active one; one on show stays as it is.
void RestoreMaximized(Window mainWindow);
/// With its children and the dialogs it owns.
void DestroyWindow(Window window);

Window GetParent(Window window);
std::vector<Window> GetChildren(Window window);
/// The main window or pop-up dialog that holds it.
Window GetTopWindow(Window window);
/// True for the window itself too.
bool IsWithin(Window window, Window ancestor);
int GetControlId(Window window);
unsigned GetWindowStyle(Window window);

std::any& WindowDataSlot(Window window);
/// State that lives and dies with a window, made on first use.
template <typename Data>
Data& WindowData(Window window) {
    std::any& slot = WindowDataSlot(window);
    return slot.type() == typeid(Data) ? *std::any_cast<Data>(&slot) : slot.emplace<Data>();
}

std::string GetWindowText(Window window);
void SetWindowText(Window window, std::string_view text);
void SetWindowColours(Window window, Colour text, std::optional<Colour> background);

/// In the parent's client coordinates; a pop-up's is on the screen, and includes its caption and edge.
Rect GetWindowRect(Window window);
Rect GetClientRect(Window window);
void MoveWindow(Window window, const Rect& rect);
void MoveWindowTo(Window window, Point origin);
Rect ClientToScreen(Window window, const Rect& rect);
/// The part of the main window's screen that windows may use.
Rect GetScreenRect();

void ShowWindow(Window window, bool show);
/// False when a parent is hidden.
bool IsWindowVisible(Window window);
/// A disabled window, and everything in it, takes no input.
void EnableWindow(Window window, bool enable);
/// Its own state, whatever that of its parents.
bool IsWindowEnabled(Window window);

/// Does nothing for a disabled window. A dialog passes the focus to the control that had it last. Behind a
/// modal dialog it takes effect when that ends. When the focused control goes, the next tab stop takes over.
void SetFocus(Window window);
Window GetFocus();
/// The topmost modal dialog, or else the main window.
Window GetActiveWindow();
/// Brings the top window that holds it to the front of the desktop, with the keyboard, unless it is the
/// active one already; behind a modal dialog, that dialog instead.
void SetActiveWindow(Window window);
/// For a floating window: it gets every click on any of the program's windows for as long as it lives, and
/// WM_CLOSE when the user turns to another program.
void SetCapture(Window window);

/// Has the window painted before the next input.
void InvalidateWindow(Window window);
void InvalidateAllWindows();
/// Paints whatever is invalid and puts it on the screen at once, for the sake of a long task.
void UpdateWindows();

void SetTimer(Window window, int id, Milliseconds period);
void KillTimer(Window window, int id);

/// For the window and its children.
void SetHandCursor(Window window);
/// The hourglass, for as long as this lives, except over a modal dialog that opens meanwhile.
class WaitCursor {
public:
    WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
    ~WaitCursor();
};

void MessageBeep();

} // namespace kv
