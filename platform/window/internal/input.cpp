/*
 * Input for framed top windows is kept as cloned events, and takeNext later turns the oldest into
 * at most one message. The filter takes an event at the native window, before any widget sees it,
 * but lets the event in replaying_ pass, so that replay can send it down the toolkit's usual path.
 * Keys go to the focus window wherever they arrived, while a press or a wheel turn is matched to
 * the widget beneath it. toolkitHasButton_ and pressed_ remember who got the last press, so that
 * its moves and release follow it.
 */
#include "platform/window/internal/input.h"

#include "platform/system/charset.h"
#include "platform/window/internal/frame.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWindow>

namespace kv::window {
namespace {

constexpr int DoubleClickDistance = 5;

// Matches the native QWindow alone, so what the toolkit passes on from there to its widgets is not
// taken a second time.
Window TopWindowOf(const QObject* receiver) {
    if (receiver->isWindowType()) {
        for (const auto& [window, node] : desktop.nodes) {
            if (node->frame != nullptr && node->frame->windowHandle() == receiver)
                return window;
        }
    }
    return {};
}

// Backtab becomes VK_TAB, and KeyOf reports its shift. Codes from space to ydiaeresis stay as Qt
// has them, so the A key gives 65 with or without Shift.
int KeyCodeOf(int key) {
    switch (key) {
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_F1: return VK_F1;
    case Qt::Key_F2: return VK_F2;
    case Qt::Key_F3: return VK_F3;
    case Qt::Key_F10: return VK_F10;
    default: return key >= Qt::Key_Space && key <= Qt::Key_ydiaeresis ? key : VK_OTHER;
    }
}

bool IsModifier(int key) {
    // AltGr has a code outside the run from Shift to ScrollLock.
    return (key >= Qt::Key_Shift && key <= Qt::Key_ScrollLock) || key == Qt::Key_AltGr;
}

Key KeyOf(const QKeyEvent& event) {
    const std::string typed = FromQt(event.text()).value_or("");
    const bool control = event.modifiers().testFlag(Qt::ControlModifier);
    // The character stays '\0' unless the converted text is one printable byte and Control is up;
    // such a key is known by its code alone.
    return {.code = KeyCodeOf(event.key()),
            .character = typed.size() == 1 && event.text()[0].isPrint() && !control ? typed[0] : '\0',
            .shift = event.modifiers().testFlag(Qt::ShiftModifier) || event.key() == Qt::Key_Backtab,
            .control = control,
            .alt = event.modifiers().testFlag(Qt::AltModifier)};
}

QWidget* WidgetUnder(Window top, const QSinglePointEvent& event) {
    QWidget* frame = Find(top)->widget;
    QWidget* child = frame->childAt(event.position().toPoint());
    return child != nullptr ? child : frame;
}

Message PointerMessage(MessageId id, Window window, Window top, const QSinglePointEvent& event) {
    // The event counts from the frame's corner, the message from the window's client area. With
    // the frame at x 100, the client area at 110 and the event at 30, x becomes 100 + 30 - 110 =
    // 20. It is negative when a drag leaves the window on the left.
    const Point frame = GetWindowRect(top).origin();
    const Point client = ClientToScreen(window, {}).origin();
    const QPoint at = event.position().toPoint();
    return {.id = id, .point = {frame.x + at.x() - client.x, frame.y + at.y() - client.y}, .window = window};
}

} // namespace

bool InputQueue::eventFilter(QObject* receiver, QEvent* event) {
    switch (event->type()) {
    case QEvent::Quit: desktop.sessionEnding = true; return true;
    case QEvent::ShortcutOverride:
        // Accepting it keeps the toolkit from acting on a mnemonic ahead of the keys that wait here.
        if (!TopWindowOf(receiver))
            return false;
        event->accept();
        return true;
    case QEvent::MouseMove:
        // Moves with no button down stay with the toolkit and never enter the queue.
        if (static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton)
            return false;
        break;
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::Wheel: break;
    default: return false;
    }
    const Window top = event != replaying_ ? TopWindowOf(receiver) : Window();
    // The toolkit's event does not outlive its delivery, so a clone waits instead.
    if (top)
        events_.push_back({top, std::shared_ptr<QEvent>(event->clone())});
    return bool(top);
}

void InputQueue::replay(Window top, QEvent& event) {
    if (const Node* node = Find(top)) {
        // Set only while sendEvent runs, or a later event at the same address could slip past the
        // filter.
        replaying_ = &event;
        QApplication::sendEvent(node->frame->windowHandle(), &event);
        replaying_ = nullptr;
    }
}

std::optional<Message> InputQueue::takeNext() {
    // The queue must not be empty. The entry is taken out before it is translated, since a replay
    // can run code that changes the queue.
    const Waiting waiting = std::move(events_.front());
    events_.pop_front();
    if (waiting.event->type() == QEvent::KeyPress)
        return translateKey(waiting);
    // Only filled handles are queued, so an empty one has lost its window while waiting: a pointer
    // event is then dropped, but a key can still go to the focus window. The cast holds because
    // the filter queues nothing but key presses, mouse and wheel events.
    return waiting.top ? translatePointer(waiting.top, static_cast<QSinglePointEvent&>(*waiting.event))
                       : std::nullopt;
}

void InputQueue::dropKeysAndClicks() {
    std::erase_if(events_, [](const Waiting& waiting) {
        const QEvent::Type type = waiting.event->type();
        return type != QEvent::MouseButtonRelease && type != QEvent::MouseMove;
    });
}

std::optional<Message> InputQueue::translateKey(const Waiting& waiting) {
    auto& event = static_cast<QKeyEvent&>(*waiting.event);
    if (IsToolkitMenuActive()) {
        replay(waiting.top ? waiting.top : GetActiveWindow(), event);
        return std::nullopt;
    }
    if (IsModifier(event.key()) || !AcceptsInput(desktop.focus))
        return std::nullopt;
    const Key key = KeyOf(event);
    // F1 and F10 count as system keys even without Alt.
    const bool isSystemKey = key.alt || key.code == VK_F1 || key.code == VK_F10;
    return Message{.id = isSystemKey ? WM_SYSKEYDOWN : WM_KEYDOWN,
                   .key = key,
                   .window = desktop.focus,
                   .toolkitEvent = waiting.event};
}

std::optional<Message> InputQueue::translatePointer(Window top, QSinglePointEvent& event) {
    const bool isRelease = event.type() == QEvent::MouseButtonRelease;
    if (QApplication::activePopupWidget() != nullptr ||
        (toolkitHasButton_ && event.type() != QEvent::MouseButtonPress && event.type() != QEvent::Wheel)) {
        // The release ends the toolkit's hold on the button, but is itself still replayed.
        toolkitHasButton_ &= !isRelease;
        replay(top, event);
        return std::nullopt;
    }
    if (event.type() == QEvent::MouseButtonPress)
        return press(top, event);

    if (event.type() == QEvent::Wheel) {
        const QWidget* widget = WidgetUnder(top, event);
        const Window window = WindowOfWidget(widget);
        if (!AcceptsInput(window))
            return std::nullopt;
        if (widget == Find(window)->surface)
            return Message{.id = WM_MOUSEWHEEL,
                           .lParam = wheelSteps(static_cast<QWheelEvent&>(event)),
                           .window = window};
        replay(top, event);
        return std::nullopt;
    }
    // A double click is recognised in press, so the toolkit's own event for it is ignored. Moves
    // and releases count only after a left press that became a message.
    if (!pressed_ || event.type() == QEvent::MouseButtonDblClick ||
        (isRelease && event.button() != Qt::LeftButton))
        return std::nullopt;
    // The release goes to the window that got the press, wherever the pointer is now, and empties
    // pressed_.
    return PointerMessage(isRelease ? WM_LBUTTONUP : WM_MOUSEMOVE,
                          isRelease ? std::exchange(pressed_, {}) : pressed_, top, event);
}

std::optional<Message> InputQueue::press(Window top, QSinglePointEvent& event) {
    // A new press ends an earlier hold, even if its release never came.
    toolkitHasButton_ = false;
    const QWidget* widget = WidgetUnder(top, event);
    const Window window = desktop.capture ? desktop.capture : WindowOfWidget(widget);
    if (!AcceptsInput(window)) {
        if (IsBehindModal(window))
            ActivateFrame(GetActiveWindow());
        return std::nullopt;
    }
    if (!desktop.capture && widget != Find(window)->surface) {
        if (Find(window)->has(WS_TABSTOP))
            SetFocus(window);
        toolkitHasButton_ = true;
        replay(top, event);
        return std::nullopt;
    }
    ApplyToolkitFocus(); // Takes it back from the menu bar.
    if (event.button() != Qt::LeftButton)
        return std::nullopt;
    pressed_ = window;
    // completesDoubleClick must run first, as it also records the click. Otherwise clicks on A, on
    // a window without double clicks and on A again could pass for a double click on A.
    const bool isDouble = completesDoubleClick(window, event) && Find(window)->doubleClicks;
    return PointerMessage(isDouble ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN, window, top, event);
}

bool InputQueue::completesDoubleClick(Window window, const QSinglePointEvent& event) {
    const Click click{window, event.position().toPoint(), event.timestamp()};
    // Both limits are exclusive: a second click 2 right and 2 down is 4 away and counts, one 3
    // right and 2 down is 5 away and does not.
    const bool completes =
        window == lastClick_.window &&
        click.time - lastClick_.time < static_cast<quint64>(QApplication::doubleClickInterval()) &&
        (click.at - lastClick_.at).manhattanLength() < DoubleClickDistance;
    // A completed pair is forgotten, so a third quick click starts a new one.
    lastClick_ = completes ? Click() : click;
    return completes;
}

/// A touch pad turns the wheel by fractions of a step.
int InputQueue::wheelSteps(const QWheelEvent& event) {
    // Subtracting makes a turn towards the user positive. With 120 to a step, three turns of -50
    // bring the remainder to 50, 100 and 150; the third yields one step and leaves 30.
    wheelRemainder_ -= event.angleDelta().y();
    const int steps = wheelRemainder_ / QWheelEvent::DefaultDeltasPerStep;
    wheelRemainder_ %= QWheelEvent::DefaultDeltasPerStep;
    return steps;
}

void PassKeyToToolkit(QWidget& control, const Message& message) {
    // Straight to the control, so that a key it has no use for does not travel on to its parents.
    if (message.toolkitEvent)
        static_cast<QObject&>(control).event(static_cast<QEvent*>(message.toolkitEvent.get()));
}

} // namespace kv::window
