// The keyboard focus and the tab order. The focus is the layer's own: keys go to it whichever of the
// program's windows the desktop thinks is active, so nothing typed ahead of a new dialog goes astray.
#include "platform/window/internal/frame.h"

namespace kv {
namespace window {
namespace {

/// Where the focus was, for when its window has gone.
std::vector<Window> focusAncestry;

void Remember(Window focus) {
    for (Window holder = GetParent(focus); holder; holder = GetParent(holder))
        Find(holder)->lastFocus = focus;
}

bool CanHoldFocus(Window window) {
    return IsWindowVisible(window) && AcceptsInput(window) && !Find(window)->dying;
}

// A child with WS_TABSTOP counts as one control; any other is listed and then entered, so the
// order is depth first. Hiding a child leaves out everything inside it.
void CollectControls(Window parent, std::vector<Window>& controls) {
    for (const Window child : GetChildren(parent)) {
        if (Find(child)->has(WS_HIDDEN))
            continue;
        controls.push_back(child);
        if (!Find(child)->has(WS_TABSTOP))
            CollectControls(child, controls);
    }
}

} // namespace

bool IsBehindModal(Window window) {
    if (desktop.modals.empty())
        return false;
    Window top = GetTopWindow(window);
    // A floating window stands where its owner stands, so one that belongs to the modal dialog is
    // not behind it.
    while (top && top != desktop.modals.back() && Find(top)->has(WS_FLOATING))
        top = Find(top)->owner;
    return top != desktop.modals.back();
}

bool AcceptsInput(Window window) {
    return IsEnabledThroughout(window) && !IsBehindModal(window);
}

// In a floating window only the layer's own focus is set; the toolkit's stays where it was.
void ApplyToolkitFocus() {
    if (const Node* node = Find(desktop.focus);
        node != nullptr && !Find(GetTopWindow(node->self))->has(WS_FLOATING))
        node->widget->setFocus(Qt::OtherFocusReason);
}

std::vector<Window> ControlsInOrder(Window dialog) {
    std::vector<Window> controls;
    CollectControls(dialog, controls);
    return controls;
}

bool IsTabStop(Window window) {
    if (!IsEnabledThroughout(window) || !Find(window)->has(WS_TABSTOP))
        return false;
    if (ButtonKindOf(window) != ButtonKind::Radio)
        return true;
    // A group of radio buttons is one stop: the chosen one, or else the first.
    std::vector<Window> group = RadioGroupOf(window);
    std::erase_if(group, [](Window radio) { return Find(radio)->has(WS_HIDDEN | WS_DISABLED); });
    const auto chosen = std::find_if(group.begin(), group.end(), IsChecked);
    // With radio buttons A, B and C, only B is a stop when B is chosen, and only A when none is.
    return !group.empty() && window == (chosen != group.end() ? *chosen : group.front());
}

Window NextTabStop(Window dialog, Window from, int direction) {
    const std::vector<Window> controls = ControlsInOrder(dialog);
    const int count = static_cast<int>(controls.size());
    // When from lies in no control, forward starts at the first and backward at the last: of four,
    // (-1 + 1 + 4) % 4 is 0 and (0 - 1 + 4) % 4 is 3.
    int start = direction > 0 ? -1 : 0;
    for (int index = 0; index < count; ++index) {
        // No break here: a container comes before the controls inside it, so the last match is the
        // innermost.
        if (IsWithin(from, controls[index]))
            start = index;
    }
    for (int distance = 1; distance <= count; ++distance) {
        const Window candidate = controls[(start + direction * distance + count) % count];
        if (IsTabStop(candidate))
            return candidate;
    }
    return {};
}

void FocusByKey(Window control) {
    SetFocus(control);
    if (control && Find(control)->className == "Edit")
        SelectAllText(control);
}

void FocusLastOrFirst(Window dialog) {
    const Window last = Find(dialog)->lastFocus;
    // A control that was disabled meanwhile hands the focus to the next tab stop after it, not
    // back to the first.
    if (IsEnabledThroughout(last) && IsWindowVisible(last) && !Find(last)->dying)
        SetFocus(last);
    else
        FocusByKey(NextTabStop(dialog, last, 1));
}

void RepairFocus() {
    const Node* holder = Find(desktop.focus);
    if (CanHoldFocus(desktop.focus) && !(holder->isDialog && NextTabStop(desktop.focus, {}, 1)))
        return;
    // A copy is needed, because SetFocus clears and refills focusAncestry while this loop runs.
    std::vector<Window> candidates = focusAncestry;
    candidates.push_back(GetActiveWindow());
    for (const Window candidate : candidates) {
        if (!CanHoldFocus(candidate) || !(Find(candidate)->isDialog || candidate == GetActiveWindow()))
            continue;
        FocusLastOrFirst(candidate);
        if (!CanHoldFocus(desktop.focus) && !GetParent(candidate))
            SetFocus(candidate);
        if (CanHoldFocus(desktop.focus))
            return;
    }
}

} // namespace window

using namespace window;

void SetFocus(Window window) {
    if (!IsEnabledThroughout(window) || Find(window)->dying)
        return;
    if (Find(window)->isDialog && NextTabStop(window, {}, 1)) {
        FocusLastOrFirst(window);
        return;
    }
    // Remembered before the modal test: a window behind a dialog does not get the focus now, but
    // ModalScope gives it back from lastFocus when the dialog closes.
    Remember(window);
    if (IsBehindModal(window))
        return;
    if (window == desktop.focus) {
        ApplyToolkitFocus();
        return;
    }

    // The focus changes before any message is sent, so a WM_KILLFOCUS handler already sees the new
    // one and may move it again.
    const Window previous = std::exchange(desktop.focus, window);
    focusAncestry.clear();
    // The walk goes on from a top-level window to its owner, so that RepairFocus can fall back to
    // the window beneath a closed dialog.
    for (Window holder = window; holder; holder = GetParent(holder) ? GetParent(holder) : Find(holder)->owner)
        focusAncestry.push_back(holder);
    SendMessage(previous, {WM_KILLFOCUS});
    if (desktop.focus != window)
        return; // The window that lost it had other plans.
    ApplyToolkitFocus();
    SendMessage(window, {WM_SETFOCUS});
}

Window GetFocus() {
    return desktop.focus ? desktop.focus : Window();
}

Window GetActiveWindow() {
    return desktop.modals.empty() ? desktop.mainWindow : desktop.modals.back();
}

void SetCapture(Window window) {
    desktop.capture = window;
}

} // namespace kv
