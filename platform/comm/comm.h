// Serial ports. COM1 to COM4 are /dev/ttyS0 to /dev/ttyS3, unless WIN.INI [ports] names another device.
// Input is gathered while messages are dispatched, and wakes DispatchUntil.
#pragma once

#include "platform/window/message.h"

#include <memory>
#include <string>
#include <string_view>

namespace kv {

/// An open port, which nobody else can open until this goes. A port that has failed stays so.
class CommPort {
public:
    static constexpr std::size_t QueueSize = 4096;

    /// With 8 data bits, no parity and 1 stop bit. Null when the port is missing or held.
    static std::unique_ptr<CommPort> open(std::string_view name, int baudRate);
    CommPort(const CommPort&) = delete;
    CommPort& operator=(const CommPort&) = delete;
    ~CommPort();

    bool hasFailed() const;
    /// Waits for what was written to leave first. A port without that line, a pseudo-terminal say, ignores
    /// it.
    void setDtr(bool raised);
    /// The window is posted WM_COMMNOTIFY when that many bytes are waiting. False when the port has failed.
    bool enableNotification(Window window, std::size_t threshold);
    bool disableNotification() { return enableNotification({}, 0); }

    bool write(std::string_view bytes);
    /// Takes what is waiting, up to that many bytes.
    std::string read(std::size_t limit);

private:
    struct Line;
    explicit CommPort(std::unique_ptr<Line> line);

    std::unique_ptr<Line> line_;
};

} // namespace kv
