/*
 * Builds dialogs from templates, runs them and gives keys their dialog meaning. DialogBox and
 * CreateDialog both go through MakeDialog, which makes the hidden window with its controls, and
 * StartDialog, which sends WM_INITDIALOG before showing it. Ending is only a mark: EndDialog
 * stores a result in the node, and the loop in DialogBox sees it through HasEnded and then
 * destroys the window. ModalScope must surround that loop, since its entry in desktop.modals is
 * what keeps input from the windows behind. IsDialogMessage offers a key press to HandleDialogKey
 * and dispatches whatever that declines.
 */
#include "platform/system/charset.h"
#include "platform/window/internal/frame.h"
#include "platform/window/loop.h"

#include <QApplication>

namespace kv {

using namespace window;

namespace {

// A dialog without an IDCANCEL control still gets the command, while a disabled one keeps Escape
// and an unhandled WM_CLOSE from cancelling.
void SendCancel(Window dialog) {
    if (!dialog[IDCANCEL] || IsWindowEnabled(dialog[IDCANCEL]))
        SendCommand(dialog, IDCANCEL);
}

Result RunDialogProc(const DialogProc& proc, Window dialog, const Message& message) {
    // Once a dialog has ended, a late notification must not make it act a second time.
    if (Find(dialog)->dialogResult && message.id == WM_COMMAND)
        return 0;
    if (proc(dialog, message))
        return 1;
    if (message.id != WM_CLOSE)
        return DefWindowProc(dialog, message);
    SendCancel(dialog);
    return 0;
}

/// With its controls, and still hidden.
Window MakeDialog(const DialogTemplate& layout, Window parent, DialogProc proc) {
    Node& node = NewNode({.rect = {0, 0, layout.size.width, layout.size.height},
                          .text = layout.caption.value_or(""),
                          .style = WS_HIDDEN,
                          .background = layout.background});
    const Window dialog = node.self;
    node.isDialog = true;
    if (layout.kind == DialogKind::Child) {
        AttachSurface(node, Find(parent)->surface);
        AttachToParent(node, parent);
        node.widget->hide();
    } else {
        const Window owner = parent ? parent : GetActiveWindow();
        AttachFrame(node, layout.caption ? Frame::Kind::Captioned : Frame::Kind::Plain, owner,
                    layout.kind == DialogKind::TopMost);
        // The template measures the client area, so the frame is added: a captioned 200 by 100
        // dialog becomes 206 by 128, with 3 on each side, 25 above and 3 below.
        const QSize size = QSize(layout.size.width, layout.size.height).grownBy(node.frame->margins());
        const Rect around = IsWindowVisible(node.owner) ? GetWindowRect(node.owner) : GetScreenRect();
        PlaceFrame(node, around.centred({size.width(), size.height()}));
    }
    for (const ControlTemplate& control : layout.controls)
        CreateWindow(dialog, control);
    // Set last, so that messages sent to the dialog while its controls are created do not reach
    // the caller's procedure yet.
    node.proc = [proc = std::move(proc)](Window window, const Message& message) {
        return RunDialogProc(proc, window, message);
    };
    return dialog;
}

// What counts is that a result is present, not its value, so a dialog ended with 0 has ended too.
// The handle is tested before Find is followed.
bool HasEnded(Window dialog) {
    return !dialog || Find(dialog)->dialogResult;
}

void StartDialog(Window dialog) {
    SendMessage(dialog, {WM_INITDIALOG});
    if (HasEnded(dialog))
        return;
    ShowWindow(dialog, true);
    InvalidateWindow(dialog);
    if (GetParent(dialog))
        return;
    ActivateFrame(dialog);
    // The procedure may have focused a control already. Otherwise SetFocus passes the focus from
    // the dialog to one of its tab stops.
    if (!IsWithin(GetFocus(), dialog))
        SetFocus(dialog);
}

/// A menu or a drop-down list would keep the keyboard and the mouse from a dialog that a timer has opened.
void CloseOpenMenus() {
    while (QWidget* menu = QApplication::activePopupWidget())
        menu->close();
}

bool InterruptsOtherProgram(Window popup) {
    const Node* node = Find(popup);
    return node != nullptr && node->widget->parentWidget() == nullptr &&
           QApplication::activeWindow() == nullptr;
}

// ---- Keys

bool IsUsable(Window control) {
    return IsEnabledThroughout(control) && IsWindowVisible(control);
}

/// False when there is no button to press, which leaves the key to the focused control.
bool PressReturn(Window dialog, Window focus) {
    if (ButtonKindOf(focus) == ButtonKind::Push && !Find(focus)->has(BS_KEYPAD)) {
        ClickButton(focus);
        return true;
    }
    for (const Window control : GetChildren(dialog)) {
        if (Find(control)->has(BS_DEFAULT) && IsUsable(control)) {
            ClickButton(control);
            return true;
        }
    }
    return false;
}

/// Among the radio buttons of a group, or among the other buttons of the same parent.
void StepAmongButtons(Window focus, int direction) {
    const std::optional<ButtonKind> kind = ButtonKindOf(focus);
    std::vector<Window> peers =
        kind == ButtonKind::Radio ? RadioGroupOf(focus) : GetChildren(GetParent(focus));
    std::erase_if(peers, [&](Window peer) { return ButtonKindOf(peer) != kind || !IsUsable(peer); });
    const auto at = std::find(peers.begin(), peers.end(), focus);
    if (!kind || at == peers.end())
        return;
    // The added size keeps a step back from the first peer in range: with three peers, 0 - 1 + 3
    // gives 2, the last.
    const Window next = peers[(at - peers.begin() + direction + peers.size()) % peers.size()];
    SetFocus(next);
    if (kind == ButtonKind::Radio && (GetWindowStyle(next) & BS_MANUAL) == 0)
        ClickButton(next);
}

/// Where a label leads: the first control after it that could take the focus, unless that is disabled.
Window TargetOfLabel(const std::vector<Window>& controls, std::size_t label) {
    for (std::size_t index = label + 1; index < controls.size(); ++index) {
        const Window control = controls[index];
        if (IsTabStop(control))
            return control;
        // A control that has WS_TABSTOP but is no tab stop now is disabled, and the label must not
        // lead past it to a stranger. A radio button may fail the test only because another one
        // stands for its group, so the search goes on.
        if (Find(control)->has(WS_TABSTOP) && ButtonKindOf(control) != ButtonKind::Radio)
            break;
    }
    return {};
}

bool PressMnemonic(Window dialog, Window focus, int keyCode) {
    const std::vector<Window> controls = ControlsInOrder(dialog);
    // The search begins after the focus, so that controls with one mnemonic take turns.
    const auto focused =
        std::find_if(controls.begin(), controls.end(), [&](Window each) { return IsWithin(focus, each); });
    // With the focus on index 2 of four controls the order is 3, 0, 1, 2, so the focused control
    // is tried last.
    for (std::size_t distance = 1; distance <= controls.size(); ++distance) {
        const std::size_t index = (focused - controls.begin() + distance) % controls.size();
        const Node& node = *Find(controls[index]);
        const std::optional<ButtonKind> kind = ButtonKindOf(node.self);
        const bool isLabel = node.has(WS_TRANSPARENT) && !node.has(SS_NOPREFIX);
        if (!(kind || isLabel) || !IsUsable(node.self) ||
            static_cast<unsigned char>(MnemonicOf(node.text)) != keyCode)
            continue;
        if (isLabel) {
            FocusByKey(TargetOfLabel(controls, index));
            return true;
        }
        if (kind != ButtonKind::Push)
            SetFocus(controls[index]);
        ClickButton(controls[index]);
        return true;
    }
    return false;
}

bool HandleDialogKey(Window dialog, Window focus, const Key& key) {
    // The focused control says which keys it keeps. A one-line edit asks for arrows and
    // characters, so Return still presses the default button; a multi-line edit asks for Return
    // too.
    const auto wanted = static_cast<unsigned>(SendMessage(focus, {WM_GETDLGCODE}));
    if ((wanted & DLGC_WANTALLKEYS) != 0)
        return false;
    if (key.alt)
        return key.code != 0 && PressMnemonic(dialog, focus, key.code);

    switch (key.code) {
    case VK_TAB: FocusByKey(NextTabStop(dialog, focus, key.shift ? -1 : 1)); return true;
    case VK_ESCAPE: SendCancel(dialog); return true;
    case VK_RETURN:
        if ((wanted & DLGC_WANTRETURN) != 0 && !key.control)
            return false;
        return PressReturn(dialog, focus);
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
        if ((wanted & DLGC_WANTARROWS) != 0)
            return false;
        StepAmongButtons(focus, key.code == VK_LEFT || key.code == VK_UP ? -1 : 1);
        return true;
    default:
        return key.character != 0 && (wanted & DLGC_WANTCHARS) == 0 && PressMnemonic(dialog, focus, key.code);
    }
}

} // namespace

ModalScope::ModalScope(Window popup)
    : popup_(popup), previousFocus_(GetFocus()), suspendedWaitCursors_(desktop.waitCursors),
      interruptsOtherProgram_(InterruptsOtherProgram(popup)) {
    CloseOpenMenus();
    desktop.modals.push_back(popup);
    SetCapture({});
    ShowWaitCursors(0);
}

ModalScope::~ModalScope() {
    const bool wasOnTop = !desktop.modals.empty() && desktop.modals.back() == popup_;
    std::erase(desktop.modals, popup_);
    ShowWaitCursors(suspendedWaitCursors_);
    if (!wasOnTop)
        return; // A modal window that came after it keeps the keyboard.
    const Window top = previousFocus_ ? GetTopWindow(previousFocus_) : GetActiveWindow();
    if (!top || !IsWindowVisible(top))
        return;
    // A popup that came up while another program was in use raises none of this program's windows
    // when it goes.
    if (!interruptsOtherProgram_)
        ActivateFrame(top);
    // SetFocus may have named another window behind the dialog meanwhile.
    SetFocus(Find(top)->lastFocus ? Find(top)->lastFocus : top);
}

int DialogBox(const DialogTemplate& dialog, Window owner, DialogProc proc) {
    if (IsSessionEnding())
        return 0;
    const Window window = MakeDialog(dialog, owner, std::move(proc));
    const ModalScope modal(window);
    StartDialog(window);
    DispatchUntil([&] { return HasEnded(window); });
    const int result = window ? Find(window)->dialogResult.value_or(0) : 0;
    // The window goes while the ModalScope is still alive; its destructor runs on return and hands
    // the focus back.
    DestroyWindow(window);
    return result;
}

// The first result stays: after a call with 1, a second call with 2 changes nothing. The window
// itself is not destroyed here.
void EndDialog(Window dialog, int result) {
    if (!HasEnded(dialog))
        Find(dialog)->dialogResult = result;
}

Window CreateDialog(const DialogTemplate& dialog, Window parent, DialogProc proc) {
    if (dialog.kind == DialogKind::Child && !parent)
        return {};
    const Window window = MakeDialog(dialog, parent, std::move(proc));
    StartDialog(window);
    return window;
}

// True means that the message has been dealt with, by key handling or by dispatch, so the caller
// must not dispatch it again.
bool IsDialogMessage(Window dialog, const Message& message) {
    if (!IsWithin(message.window, dialog))
        return false;
    const bool isKey = message.id == WM_KEYDOWN || message.id == WM_SYSKEYDOWN;
    if (!isKey || !HandleDialogKey(dialog, message.window, message.key))
        DispatchMessage(message);
    return true;
}

} // namespace kv
