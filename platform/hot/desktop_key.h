// Ctrl+Alt with a letter, claimed from the X server for the whole desktop.
#pragma once

#include <memory>

class QSocketNotifier;
struct xcb_connection_t;

namespace kv {

/// Without X11, or when another program has claimed the key, it is simply never pressed.
class DesktopKey {
public:
    explicit DesktopKey(char letter);
    DesktopKey(const DesktopKey&) = delete;
    DesktopKey& operator=(const DesktopKey&) = delete;
    ~DesktopKey();

    /// Whether it was pressed since the last call. A press wakes the message loop.
    bool takePress();

private:
    void claim();
    void releaseKeyboard();

    char letter_;
    xcb_connection_t* connection_ = nullptr;
    std::unique_ptr<QSocketNotifier> wakeUp_;
};

} // namespace kv
