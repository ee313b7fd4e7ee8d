// A window's text, colours, place and state, and painting it.
#include "platform/window/internal/frame.h"

#include <QApplication>

namespace kv {

using namespace window;

namespace {

/// Applies a change to a window that exists, and has it shown.
void Restyle(Window window, const std::function<void(Node&)>& change) {
    // Where there is no such window the change is never called, so the setters built on this do
    // nothing then.
    Node* node = Find(window);
    if (node == nullptr)
        return;
    change(*node);
    // The control hears of the change before the window is queued for painting, so it can adapt to
    // the new fields first.
    if (node->control)
        node->control->restyle();
    InvalidateWindow(window);
}

// Touches the bits only. Showing, restyling or repainting is left to the caller.
void SetStyle(Node& node, unsigned style, bool on) {
    node.style = on ? node.style | style : node.style & ~style;
}

// Climbs from the window through its parents and stops at the first that has the style; running
// out of parents means that none had it. A null window answers false, so it counts neither as
// visible nor as enabled.
bool NoneHas(Window window, unsigned style) {
    if (!window)
        return false;
    while (window && !Find(window)->has(style))
        window = GetParent(window);
    return !window;
}

// A window without a surface has its widget as its client area. GetClientRect and ClientToScreen
// both go through here, so they agree on the origin.
const QWidget* ClientWidget(const Node& node) {
    return node.surface != nullptr ? node.surface : node.widget;
}

} // namespace

// Changes a copy, so calls can be chained and a shared template stays as it was.
ControlTemplate ControlTemplate::with(unsigned styles) const {
    ControlTemplate changed = *this;
    changed.style |= styles;
    return changed;
}

ControlTemplate ControlTemplate::without(unsigned styles) const {
    ControlTemplate changed = *this;
    changed.style &= ~styles;
    return changed;
}

// Replaces both colours: an empty ground also drops a background that was set earlier.
ControlTemplate ControlTemplate::coloured(Colour ink, std::optional<Colour> ground) const {
    ControlTemplate changed = *this;
    changed.textColour = ink;
    changed.background = ground;
    return changed;
}

ControlTemplate ControlTemplate::inFont(const Font& newFont) const {
    ControlTemplate changed = *this;
    changed.font = newFont;
    return changed;
}

std::string GetWindowText(Window window) {
    std::string text;
    // The answer comes back through the pointer in the message, not as the result. If nobody fills
    // it, the text stays empty.
    SendMessage(window, {.id = WM_GETTEXT, .detail = &text});
    return text;
}

void SetWindowText(Window window, std::string_view text) {
    // The message points to a string, not to a view. This copy dies when the function returns, so
    // a handler must not keep the pointer.
    std::string copy(text);
    SendMessage(window, {.id = WM_SETTEXT, .detail = &copy});
}

void SetWindowColours(Window window, Colour text, std::optional<Colour> background) {
    Restyle(window, [&](Node& node) {
        node.textColour = text;
        node.background = background;
        // The surface has a background of its own, which has to change together with the node's.
        if (node.surface != nullptr)
            node.surface->setBackground(background);
    });
}

void LimitText(Window edit, int length) {
    Restyle(edit, [&](Node& node) { node.textLimit = length; });
}

// ---- Place

Rect GetWindowRect(Window window) {
    // Relative to the parent widget, or to the screen for a top-level one, as Qt's geometry is.
    return window ? FromQt(Find(window)->widget->geometry()) : Rect();
}

Rect GetClientRect(Window window) {
    return window ? FromQt(ClientWidget(*Find(window))->rect()) : Rect();
}

void MoveWindow(Window window, const Rect& rect) {
    const Node* node = Find(window);
    if (node == nullptr)
        return;
    // Read before the move, because only a change of size sends WM_SIZE and repaints. A mere move
    // does neither.
    const Size before = GetWindowRect(window).size();
    if (node->frame != nullptr)
        PlaceFrame(*node, rect);
    else
        node->widget->setGeometry(ToQt(rect));
    if (rect.size() != before) {
        SendMessage(window, {WM_SIZE});
        InvalidateWindow(window);
    }
}

void MoveWindowTo(Window window, Point origin) {
    const Rect rect = GetWindowRect(window);
    MoveWindow(window, {origin.x, origin.y, rect.width, rect.height});
}

Rect ClientToScreen(Window window, const Rect& rect) {
    if (!window)
        return rect;
    const QWidget* client = ClientWidget(*Find(window));
    // The first term is the client's offset in its top-level widget, the second that widget's
    // place on the screen. With a client at (8, 30) in a window at (100, 50), a rectangle at (5,
    // 5) lands at (113, 85).
    const QPoint origin = client->mapTo(client->window(), QPoint()) + client->window()->geometry().topLeft();
    return rect.moved(origin.x(), origin.y());
}

// ---- State

void ShowWindow(Window window, bool show) {
    if (Node* node = Find(window)) {
        // The bit is kept beside Qt's own state because IsWindowVisible and PaintNext go by the
        // bits.
        SetStyle(*node, WS_HIDDEN, !show);
        node->widget->setVisible(show);
    }
}

bool IsWindowVisible(Window window) {
    return NoneHas(window, WS_HIDDEN);
}

void EnableWindow(Window window, bool enable) {
    // Compares the window's own bit, so a call that changes nothing does not repaint. The parts
    // below are still gone through.
    if (enable != IsWindowEnabled(window))
        Restyle(window, [&](Node& node) { SetStyle(node, WS_DISABLED, !enable); });
    // A custom control's parts, such as a date field's edit, follow it.
    if (window && Find(window)->has(WS_TABSTOP)) {
        for (const Window part : GetChildren(window))
            EnableWindow(part, enable);
    }
}

// Looks at this window alone. One inside a disabled parent still answers true here, but false from
// IsEnabledThroughout.
bool IsWindowEnabled(Window window) {
    return window && !Find(window)->has(WS_DISABLED);
}

bool window::IsEnabledThroughout(Window window) {
    return NoneHas(window, WS_DISABLED);
}

// ---- Painting

void InvalidateWindow(Window window) {
    const Node* node = Find(window);
    // A window is queued at most once, and not while it paints: a WM_PAINT handler that changes
    // its own window would otherwise queue it again and keep UpdateWindows looping.
    if (node != nullptr && node->surface != nullptr && !node->painting &&
        std::find(desktop.invalid.begin(), desktop.invalid.end(), window) == desktop.invalid.end())
        desktop.invalid.push_back(window);
}

void InvalidateAllWindows() {
    for (const auto& [window, node] : desktop.nodes)
        InvalidateWindow(window);
}

bool window::PaintNext() {
    // Windows that have gone since they were queued are dropped first, so the steps below meet
    // only live ones.
    std::erase_if(desktop.invalid, [](Window window) { return !window; });
    // Hidden windows are passed over but stay in the queue, and get painted once they are shown.
    const auto next = std::find_if(desktop.invalid.begin(), desktop.invalid.end(), IsWindowVisible);
    if (next == desktop.invalid.end())
        return false;
    // Fetched before the erase, which ends the iterator. Sharing ownership keeps the node alive
    // even if a handler destroys the window while it paints.
    const std::shared_ptr<Node> node = desktop.nodes[*next];
    desktop.invalid.erase(next);

    node->painting = true;
    node->surface->clear();
    SendMessage(node->self, {WM_PAINT});
    // The border comes last, so that it lies on top of whatever the handler drew.
    if (node->has(WS_BORDER))
        Canvas(node->self).frame(GetClientRect(node->self), colour::Black);
    node->painting = false;
    return true;
}

void UpdateWindows() {
    while (PaintNext()) {
    }
    QApplication::processEvents();
}

// ---- The pointer

void SetHandCursor(Window window) {
    if (window)
        Find(window)->widget->setCursor(Qt::PointingHandCursor);
}

// Qt stacks its override cursors, so one is pushed on leaving 0 and popped on returning to it. The
// counts 0, 1, 2, 1, 0 set the cursor once and restore it once.
void window::ShowWaitCursors(int count) {
    if (count > 0 && desktop.waitCursors == 0)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else if (count == 0 && desktop.waitCursors > 0)
        QApplication::restoreOverrideCursor();
    desktop.waitCursors = count;
}

WaitCursor::WaitCursor() {
    ShowWaitCursors(desktop.waitCursors + 1);
}

WaitCursor::~WaitCursor() {
    ShowWaitCursors(desktop.waitCursors - 1);
}

void MessageBeep() {
    QApplication::beep();
}

} // namespace kv
