/*
 * Plays a modem on the master side of a pseudo-terminal, whose other side is entered in the
 * profile as a COM port. A listener thread gathers the bytes that arrive in heard_ and answers
 * each command once its carriage return is there. The mutex guards the gathered bytes, the
 * position up to which they are answered, and the result texts. heard reads the line itself as
 * well, so it need not wait for the thread's turn.
 */
#include "tests/support/scripted_modem.h"

#include "platform/system/profile.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <termios.h>
#include <unistd.h>

namespace kv::test {
namespace {

constexpr std::chrono::seconds Patience{30};

/// A terminal echoes and translates by default; a serial line does neither.
void MakeRaw(const char* device) {
    // O_NOCTTY keeps the device from becoming the test's controlling terminal.
    const int terminal = open(device, O_RDWR | O_NOCTTY | O_CLOEXEC);
    termios settings{};
    tcgetattr(terminal, &settings);
    cfmakeraw(&settings);
    tcsetattr(terminal, TCSANOW, &settings);
    close(terminal);
}

} // namespace

ScriptedModem::ScriptedModem(int port)
    : line_(posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC)), stopSignal_(eventfd(0, EFD_CLOEXEC)) {
    if (line_ < 0 || grantpt(line_) != 0 || unlockpt(line_) != 0)
        throw std::runtime_error("no pseudo-terminal to be had");
    MakeRaw(ptsname(line_));
    WriteProfileString("ports", "COM" + std::to_string(port), ptsname(line_));
    // Started last, since the thread uses the line and the stop signal at once.
    listener_ = std::thread([this] { listen(); });
}

ScriptedModem::~ScriptedModem() {
    // Joins the thread, which still polls stopSignal_ until then.
    unplug();
    close(stopSignal_);
}

void ScriptedModem::answerSetUpWith(std::string_view result) {
    const std::lock_guard lock(mutex_);
    setUpResult_ = result;
}

void ScriptedModem::answerDialWith(std::string_view result) {
    const std::lock_guard lock(mutex_);
    dialResult_ = result;
}

void ScriptedModem::say(std::string_view bytes) {
    // Takes no lock, because answer calls it with the mutex held.
    EXPECT_EQ(write(line_, bytes.data(), bytes.size()), std::ssize(bytes)) << "the line is full";
}

void ScriptedModem::unplug() {
    // After the first call the thread is no longer joinable, so the destructor may call this
    // again.
    if (!listener_.joinable())
        return;
    // Wakes the listener from its endless wait. The line is closed after the join, so the thread
    // never reads a closed descriptor.
    eventfd_write(stopSignal_, 1);
    listener_.join();
    close(line_);
    line_ = -1;
}

std::string ScriptedModem::heard() {
    const std::lock_guard lock(mutex_);
    hearWhatHasCome();
    return heard_;
}

bool ScriptedModem::waitToHear(std::string_view text) {
    std::unique_lock lock(mutex_);
    // The wait gives up the mutex, so the listener can add to heard_ meanwhile.
    return heardMore_.wait_for(lock, Patience, [&] { return heard_.find(text) != std::string::npos; });
}

bool ScriptedModem::isPortOpen() const {
    // No events are asked for, but a hang-up is reported regardless, and the line shows one while
    // nobody has the port open.
    pollfd state{.fd = line_};
    return line_ >= 0 && poll(&state, 1, 0) == 0;
}

void ScriptedModem::listen() {
    // Edge-triggered, since the line reads as hung up for as long as nobody has the port open.
    const int events = epoll_create1(EPOLL_CLOEXEC);
    for (const int source : {line_, stopSignal_}) {
        epoll_event interest{.events = EPOLLIN | EPOLLET, .data = {.fd = source}};
        epoll_ctl(events, EPOLL_CTL_ADD, source, &interest);
    }
    for (epoll_event event{}; epoll_wait(events, &event, 1, -1) != 1 || event.data.fd != stopSignal_;) {
        const std::lock_guard lock(mutex_);
        hearWhatHasCome();
    }
    close(events);
}

// The caller holds the mutex. The line doesn't block, so reading ends when it is empty.
void ScriptedModem::hearWhatHasCome() {
    std::array<char, 256> bytes{};
    for (ssize_t count = 0; (count = read(line_, bytes.data(), bytes.size())) > 0;)
        heard_.append(bytes.data(), count);
    // After "ATZ\rATD", "ATZ\r" is answered and answeredUpTo_ becomes 4; "ATD" waits for the rest
    // of its command.
    for (std::size_t end = 0; (end = heard_.find('\r', answeredUpTo_)) != std::string::npos;) {
        answer(heard_.substr(answeredUpTo_, end + 1 - answeredUpTo_));
        answeredUpTo_ = end + 1;
    }
    heardMore_.notify_all();
}

void ScriptedModem::answer(const std::string& command) {
    // The command still has its carriage return, as HangUp does. "ATZ\r" is answered with
    // "ATZ\r\r\nOK\r\n".
    const std::string& result = command.starts_with("ATD") ? dialResult_ : setUpResult_;
    // Nobody waits for the answer to the hang-up, and a terminal would keep it for the next dial.
    if (!result.empty() && command != HangUp)
        say(command + "\r\n" + result + "\r\n");
}

} // namespace kv::test
