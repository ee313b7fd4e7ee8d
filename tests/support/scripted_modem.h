// A modem on a pseudo-terminal. It answers from a thread of its own, so it serves the code under test in
// this process as well as a program started on the same Machine.
#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace kv::test {

/// Echoes what it hears, answers a dial command with "CONNECT 2400" and every other command with "OK".
class ScriptedModem {
public:
    static constexpr std::string_view HayesSetUp = "ATQ0V1E1S0=0\r";
    static constexpr std::string_view HangUp = "+++ATH\r";

    /// Plugs itself into that COM port of the current Machine. The dialing parameters are left alone.
    explicit ScriptedModem(int port = 1);
    ScriptedModem(const ScriptedModem&) = delete;
    ScriptedModem& operator=(const ScriptedModem&) = delete;
    ~ScriptedModem();

    /// Result texts without their line ends, such as "BUSY". An empty one is silence, without an echo.
    void answerSetUpWith(std::string_view result);
    void answerDialWith(std::string_view result);
    /// Sends just these bytes, now.
    void say(std::string_view bytes);
    /// The device vanishes, as a USB modem does.
    void unplug();

    /// Every byte that the program has sent so far.
    std::string heard();
    /// False when the text has not come after a long while.
    [[nodiscard]] bool waitToHear(std::string_view text);
    bool isPortOpen() const;

private:
    void listen();
    void hearWhatHasCome();
    void answer(const std::string& command);

    int line_ = -1;
    int stopSignal_ = -1;
    std::mutex mutex_;
    std::condition_variable heardMore_;
    std::string setUpResult_ = "OK";
    std::string dialResult_ = "CONNECT 2400";
    std::string heard_;
    std::size_t answeredUpTo_ = 0;
    std::thread listener_;
};

} // namespace kv::test
