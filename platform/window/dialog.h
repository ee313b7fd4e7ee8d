// Dialogs, made from templates, and the keys that work in all of them.
#pragma once

#include "platform/window/controls.h"

namespace kv {

enum class DialogKind {
    Popup,   ///< A window of its own, at first in the middle of its owner.
    TopMost, ///< A pop-up above every program's windows, even while the main window is minimized.
    Child,   ///< Part of its parent.
};

struct DialogTemplate {
    /// Without one a pop-up has an edge but no caption bar.
    std::optional<std::string> caption;
    /// Of the client area.
    Size size;
    DialogKind kind = DialogKind::Popup;
    Colour background = colour::LightGrey;
    /// From the back to the front, and in tab order.
    std::vector<ControlTemplate> controls;
};

/// Answers whether it handled the message.
using DialogProc = std::function<bool(Window dialog, const Message& message)>;

/// Runs a dialog until EndDialog. Unless WM_INITDIALOG gave the focus away, the first tab stop gets it.
/// Answers 0 when the dialog is destroyed instead, as it is when the session ends.
int DialogBox(const DialogTemplate& dialog, Window owner, DialogProc proc);
/// The dialog goes when its current message is done and the dialogs above it have ended.
void EndDialog(Window dialog, int result);
/// A modeless dialog. A child dialog leaves the focus where it is.
Window CreateDialog(const DialogTemplate& dialog, Window parent, DialogProc proc);

/// While it lives, no other window of the program takes input. Afterwards the focus goes back.
class ModalScope {
public:
    explicit ModalScope(Window popup);
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;
    ~ModalScope();

private:
    Window popup_;
    Window previousFocus_;
    int suspendedWaitCursors_;
    /// The desktop then gives that program the keyboard again, and ours stays where it was.
    bool interruptsOtherProgram_;
};

/// Handles a message for the dialog or a window in it, and answers false for any other. Tab, Shift+Tab, the
/// arrows and mnemonics move the focus; Enter presses the focused or default button; Escape sends IDCANCEL.
bool IsDialogMessage(Window dialog, const Message& message);

} // namespace kv
