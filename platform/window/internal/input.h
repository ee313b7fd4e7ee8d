// Keys and clicks on Korvane's windows are taken from the toolkit as they arrive and wait here, in order.
// In its turn each becomes a message, or goes back to the toolkit when it is meant for one of its controls.
// Other toolkit windows, such as the help viewer, are left alone.
#pragma once

#include "platform/window/internal/node.h"

class QWheelEvent;
class QSinglePointEvent;

namespace kv::window {

class InputQueue : public QObject {
public:
    bool isEmpty() const { return events_.empty(); }
    /// Nothing when the oldest event needed no message.
    std::optional<Message> takeNext();
    /// Drops the keys, clicks and turns of the wheel that wait. A button that is down still comes up.
    void dropKeysAndClicks();

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    struct Waiting {
        Window top;
        std::shared_ptr<QEvent> event;
    };
    struct Click {
        Window window;
        QPoint at;
        quint64 time = 0;
    };

    void replay(Window top, QEvent& event);
    std::optional<Message> translateKey(const Waiting& waiting);
    std::optional<Message> translatePointer(Window top, QSinglePointEvent& event);
    std::optional<Message> press(Window top, QSinglePointEvent& event);
    bool completesDoubleClick(Window window, const QSinglePointEvent& event);
    int wheelSteps(const QWheelEvent& event);

    std::deque<Waiting> events_;
    const QEvent* replaying_ = nullptr;
    bool toolkitHasButton_ = false;
    Window pressed_;
    Click lastClick_;
    int wheelRemainder_ = 0;
};

/// Hands a key message to the toolkit control that it was made for.
void PassKeyToToolkit(QWidget& control, const Message& message);

} // namespace kv::window
