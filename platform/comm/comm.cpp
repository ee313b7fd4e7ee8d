/*
 * Runs a serial port on top of QSerialPort and turns its signals into posted window messages.
 * CommPort::open sets up a Line, and the constructor connects the signals to it; their handlers
 * keep a reference to the Line, so it stays in one place on the heap. The first fatal error sets
 * its failed flag for good, and from then on reading, writing and setDtr leave the port alone.
 */
#include "platform/comm/comm.h"

#include "platform/system/charset.h"
#include "platform/system/profile.h"

#include <QSerialPort>

#include <termios.h>

namespace kv {
namespace {

std::string DeviceOf(std::string_view name) {
    const int number = LeadingInt(name.substr(std::string_view("COM").size()));
    // COM3 gives /dev/ttyS2 unless the profile has an entry for it.
    return ToUtf8(GetProfileString("ports", name, Format("/dev/ttyS%d", number - 1)));
}

bool IsFatal(QSerialPort::SerialPortError error) {
    return error == QSerialPort::ReadError || error == QSerialPort::WriteError ||
           error == QSerialPort::ResourceError;
}

} // namespace

struct CommPort::Line {
    bool failed = false;
    Window listener;
    qint64 threshold = 0;
    /// Last, so that it goes first: closing it may still raise its signals.
    QSerialPort port;
};

std::unique_ptr<CommPort> CommPort::open(std::string_view name, int baudRate) {
    auto line = std::make_unique<Line>();
    QSerialPort& port = line->port;
    port.setPortName(QString::fromStdString(DeviceOf(name)));
    port.setBaudRate(baudRate);
    port.setReadBufferSize(QueueSize);
    // The signals are not connected yet, so a failure here shows just as the null result.
    if (!port.open(QIODevice::ReadWrite) || !port.clear())
        return nullptr;
    return std::unique_ptr<CommPort>(new CommPort(std::move(line)));
}

CommPort::CommPort(std::unique_ptr<Line> opened) : line_(std::move(opened)) {
    Line& line = *line_;
    // Posts again at each arrival while the threshold is met, not once per crossing.
    QObject::connect(&line.port, &QSerialPort::readyRead, [&line] {
        if (line.listener && line.port.bytesAvailable() >= line.threshold)
            PostMessage(line.listener, {WM_COMMNOTIFY});
    });
    // The close is queued because the error is raised from within the port's own code; the
    // exchange lets that happen once.
    QObject::connect(&line.port, &QSerialPort::errorOccurred, [&line](QSerialPort::SerialPortError error) {
        // A device that has vanished reads as ready for ever, and would never let the program sleep.
        if (IsFatal(error) && !std::exchange(line.failed, true))
            QMetaObject::invokeMethod(&line.port, &QSerialPort::close, Qt::QueuedConnection);
    });
}

// Defined here, where Line is a complete type, as unique_ptr needs.
CommPort::~CommPort() = default;

bool CommPort::hasFailed() const {
    return line_->failed;
}

void CommPort::setDtr(bool raised) {
    if (hasFailed())
        return;
    tcdrain(line_->port.handle());
    // Not every driver says "unsupported" when it lacks the line.
    const QSignalBlocker noFailure(line_->port);
    line_->port.setDataTerminalReady(raised);
}

bool CommPort::enableNotification(Window window, std::size_t threshold) {
    line_->listener = window;
    line_->threshold = static_cast<qint64>(threshold);
    return !hasFailed();
}

bool CommPort::write(std::string_view bytes) {
    return !hasFailed() && line_->port.write(bytes.data(), std::ssize(bytes)) == std::ssize(bytes) &&
           line_->port.flush();
}

std::string CommPort::read(std::size_t limit) {
    return hasFailed() ? "" : line_->port.read(static_cast<qint64>(limit)).toStdString();
}

} // namespace kv
