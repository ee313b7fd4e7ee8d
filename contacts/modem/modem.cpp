/*
 * Runs a dial from start to finish inside one call: open the port, set the modem up, send the dial
 * command, wait for a result and hang up. The waits dispatch window messages, so a cancel, or a
 * dial from another dialog, can run in the middle. Each dial therefore has an entry in a map keyed
 * by dialog, through which a cancel reaches it. The cancel sets a flag and takes the port away, so
 * waiting code must test for an abort before it touches the port. The call that started the dial
 * removes the entry.
 */
#include "contacts/modem/modem.h"

#include "contacts/model/dial_string.h"
#include "platform/comm/comm.h"
#include "platform/system/charset.h"
#include "platform/window/loop.h"
#include "shell/controls/boxes.h"
#include "shell/data/reminder_flags.h"
#include "shell/support/text.h"

#include <algorithm>
#include <array>
#include <map>

namespace kv::contacts {
namespace {

using std::chrono::seconds;

constexpr int BaudRate = 1200;
constexpr std::size_t NotificationThreshold = 80;
constexpr std::size_t LongestAnswer = 4096;
constexpr seconds SetUpTimeout{15};
constexpr seconds ShortestCallTimeout{30};
/// A modem takes "+++" as an escape only with this much silence on either side.
constexpr seconds GuardTime{1};

constexpr std::string_view HayesSetUp = "ATQ0V1E1S0=0\r";
constexpr std::string_view MultiTechSetUp = "ATQ0E1&E1&E3S0=0\r";
constexpr std::array ResultTexts = {
    "OK",        "CONNECT",      "RING",         "NO CARRIER",   "ERROR",        "NO DIALTONE",   "BUSY",
    "NO ANSWER", "CONNECT 1200", "CONNECT 2400", "CONNECT 4800", "CONNECT 9600", "CONNECT 14400",
};

struct Dial {
    Window dialog;
    Window button;
    Window statusLine;
    /// Null once the modem has been hung up.
    std::unique_ptr<CommPort> ModemPortId;
    bool waiting = false;
    /// The user cleared or cancelled: the wait ends, and nothing more is said.
    bool DialAbort = false;
};

struct Answer {
    /// Empty when nothing came, or the port failed.
    std::string text;
    /// The result text found in it. Empty when all that came was the command's echo, or noise.
    std::string result;
};

/// By dialog: a call reminder can come up, and try to dial, in the middle of another dialog's dial.
std::map<Window, Dial> runningDials;

bool IsAborted(const Dial& dial) {
    // The end of the session counts as a cancel too, so that waits stop and no message box comes
    // up.
    return dial.DialAbort || !dial.dialog || IsSessionEnding();
}

void Report(const Dial& dial, const std::string& text) {
    if (IsAborted(dial))
        return;
    // A call reminder would hide the status line.
    if (dial.statusLine && !CallReminderShowing)
        SetWindowText(dial.statusLine, text);
    else
        ShowMessageBox(dial.dialog, text, "Korvane Dialer");
}

/// Always false, for the caller to pass on.
bool Fail(const Dial& dial, const std::string& text) {
    if (!IsAborted(dial))
        MessageBeep();
    Report(dial, text);
    return false;
}

std::string MatchResult(const std::string& text) {
    for (const std::string result : ResultTexts) {
        // The line end is part of the match, so "CONNECT 2400" is not taken for a plain "CONNECT".
        if (text.find(result + "\r\n") != std::string::npos)
            return result;
    }
    return "";
}

/// Puts what has come behind the text, as much as there is room for.
void ReadModemInput(CommPort& port, std::string& text) {
    // The text accumulates over several reads, because a result can arrive in pieces. At 4096
    // characters the count reaches zero and nothing more is added.
    text += port.read(LongestAnswer - text.size());
}

Answer WaitForModemResult(Dial& dial, seconds timeout) {
    Answer answer;
    const auto isOver = [&] {
        // The abort test has to come first: AbortDial leaves the port null, and the test after it
        // dereferences the port.
        if (IsAborted(dial) || dial.ModemPortId->hasFailed())
            return true;
        ReadModemInput(*dial.ModemPortId, answer.text);
        answer.result = MatchResult(answer.text);
        return !answer.result.empty();
    };
    dial.waiting = true;
    DispatchUntil(isOver, timeout);
    dial.waiting = false;
    // After a timeout the text received so far is still handed back, with an empty result.
    return IsAborted(dial) || dial.ModemPortId->hasFailed() ? Answer() : answer;
}

Answer AskModem(Dial& dial, std::string_view command, seconds timeout) {
    return dial.ModemPortId->write(command) ? WaitForModemResult(dial, timeout) : Answer();
}

bool OpenModemPort(Dial& dial, int portNumber) {
    dial.ModemPortId = CommPort::open(Format("COM%d", portNumber), BaudRate);
    if (!dial.ModemPortId)
        return Fail(dial, "Cannot Activate COM Port");
    dial.ModemPortId->enableNotification(dial.dialog, NotificationThreshold);
    dial.ModemPortId->setDtr(true);
    return true;
}

bool InitializeModem(Dial& dial, int modemType) {
    const Answer answer =
        AskModem(dial, modemType == MultiTechModem ? MultiTechSetUp : HayesSetUp, SetUpTimeout);
    // A timeout, a failed port and a cancel all end up here; Fail says nothing for the cancel.
    if (answer.result.empty())
        return Fail(dial, "Cannot Initialize Modem");
    if (answer.result == "OK")
        return true;
    // A recognized answer other than "OK", such as "ERROR", is shown as the modem gave it, without
    // a beep.
    Report(dial, answer.result);
    return false;
}

bool SendDialCommand(Dial& dial, std::string_view number, const LoadedParameters& settings) {
    const std::string command = BuildDialCommand(BuildDialString(number, settings), settings.dialingMode);
    // A call timeout of 10 is raised to 30 seconds, while one of 60 stays.
    const Answer answer =
        AskModem(dial, command, std::max(seconds(settings.callTimeout), ShortestCallTimeout));
    // This searches the whole text, not the result, so a CONNECT with a speed missing from
    // ResultTexts still counts, though only once the wait has run out.
    if (answer.text.find("CONNECT") == std::string::npos)
        return Fail(dial, answer.result.empty() ? "Error Connecting" : answer.result);
    return dial.ModemPortId->disableNotification() || Fail(dial, "Unable to initialize Comm messages");
}

bool RunModemDial(Dial& dial, std::string_view number, const LoadedParameters& settings) {
    return OpenModemPort(dial, settings.port) && InitializeModem(dial, settings.modemType) &&
           SendDialCommand(dial, number, settings);
}

void SendHangUpSequence(CommPort& port) {
    port.disableNotification();
    Sleep(GuardTime);
    port.write("+++");
    Sleep(GuardTime);
    port.write("ATH\r");
}

void CloseModemPort(std::unique_ptr<CommPort> port) {
    port->setDtr(false);
    port.reset();
}

void HangUpModem(Dial& dial) {
    // Taking the port out first means that a dial is hung up once: after AbortDial, the call at
    // the end of DialNumber finds no port and returns.
    std::unique_ptr<CommPort> port = std::move(dial.ModemPortId);
    if (!port)
        return;
    const WaitCursor hourglass;
    UpdateWindows(); // Nothing is painted during the pauses.
    SendHangUpSequence(*port);
    CloseModemPort(std::move(port));
}

Dial* FindDial(Window dialog) {
    const auto found = runningDials.find(dialog);
    return found == runningDials.end() ? nullptr : &found->second;
}

} // namespace

DialOutcome DialNumber(Window dialButton, std::string_view number, Window statusLine) {
    const Window dialog = GetParent(dialButton);
    const std::optional<LoadedParameters> settings = LoadParameters();
    if (!settings || settings->port == NoModemPort || runningDials.contains(dialog))
        return DialOutcome::NotDialed;

    // The reference stays valid while other dialogs add and remove their dials, because a map does
    // not move its entries.
    Dial& dial = runningDials[dialog] = {dialog, dialButton, statusLine};
    EnableWindow(dialButton, false);
    const bool placed = RunModemDial(dial, number, *settings);
    // The modem is hung up after a successful dial as well, so the port is never kept beyond this
    // call.
    HangUpModem(dial);
    // This must be read before the erase, which destroys the dial.
    const bool aborted = IsAborted(dial);
    runningDials.erase(dialog);
    if (aborted)
        return DialOutcome::Aborted;
    EnableWindow(dialButton, true);
    return placed ? DialOutcome::Placed : DialOutcome::Failed;
}

DialOutcome DialFromEdit(Window dialButton, Window numberEdit) {
    const DialOutcome outcome = DialNumber(dialButton, TrimRight(GetWindowText(numberEdit)));
    if (outcome != DialOutcome::Aborted) {
        // DialNumber enables the button without looking at the number, which the user may have
        // emptied during the wait.
        UpdateDialButton(dialButton, numberEdit);
        SetFocus(numberEdit);
    }
    return outcome;
}

void UpdateDialButton(Window dialButton, Window numberEdit) {
    EnableWindow(dialButton,
                 !IsBlank(GetWindowText(numberEdit)) && !runningDials.contains(GetParent(dialButton)));
}

bool AbortDial(Window dialog) {
    Dial* dial = FindDial(dialog);
    if (dial == nullptr)
        return false;
    dial->DialAbort = true;
    // The entry stays in the map, because DialNumber is still running further up the stack with a
    // reference to it and erases it on the way out.
    HangUpModem(*dial);
    EnableWindow(dial->button, true);
    return true;
}

bool HandleCommNotify(Window dialog) {
    // During a wait the input belongs to WaitForModemResult; reading it here would take away part
    // of the answer.
    if (const Dial* dial = FindDial(dialog); dial != nullptr && dial->ModemPortId && !dial->waiting)
        dial->ModemPortId->read(CommPort::QueueSize);
    return true;
}

} // namespace kv::contacts
