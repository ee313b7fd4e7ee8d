/*
 * Edits the modem and dialing parameters in a modal dialog. The stored values are read once,
 * before the dialog opens, and the same copy is handed to its procedure with each message. They
 * fill the controls at the start and stand in for a modem type that no button shows. OK checks the
 * timeout and writes all eight parameters in one call, and a failed check or write leaves the
 * dialog open.
 */
#include "shell/setup/dialer_settings.h"

#include "platform/system/charset.h"
#include "resources/settings.h"
#include "shell/controls/boxes.h"
#include "shell/data/parameters.h"
#include "shell/support/text.h"
#include "shell/tools/tools.h"

#include <algorithm>

namespace kv::shell {
namespace {

using namespace SETDIAL;

constexpr int ShortestTimeout = 30;
constexpr int LastPort = 4;

bool InitDialerSetup(const LoadedParameters& loaded, Window dialog) {
    SetChecked(dialog[loaded.dialingMode == 'P' ? Pulse : Tone]);
    // The port is added to the first button's number, so Com1 and the buttons after it must be
    // numbered in a row: port 3 checks Com1 + 2. A port outside 1 to 4 checks Com1.
    SetChecked(dialog[loaded.port >= 1 && loaded.port <= LastPort ? Com1 + loaded.port - 1 : Com1]);
    // A stored type that no button stands for selects none.
    if (loaded.modemType == 0 || loaded.modemType == HayesModem)
        SetChecked(dialog[Hayes]);
    else if (loaded.modemType == MultiTechModem)
        SetChecked(dialog[MultiTech]);
    SetWindowText(dialog[Timeout], std::to_string(loaded.callTimeout));
    SetWindowText(dialog[PbxPrefix], loaded.pbxPrefix);
    SetWindowText(dialog[AreaCode], loaded.areaCode);
    SetWindowText(dialog[LongDistancePrefix], TrimRight({&loaded.longDistancePrefix, 1}));
    SetWindowText(dialog[InternationalPrefix], loaded.internationalPrefix);
    PlaceDialogInWorkArea(dialog);
    return true;
}

// Counts down from the last port to the first checked button. Port 1 is never tested, so it is
// also the answer when nothing is checked.
int ChosenPort(Window dialog) {
    int port = LastPort;
    while (port > 1 && !IsChecked(dialog[Com1 + port - 1]))
        --port;
    return port;
}

/// As it was stored while no button is chosen.
int ChosenModemType(const LoadedParameters& loaded, Window dialog) {
    if (IsChecked(dialog[MultiTech]))
        return MultiTechModem;
    return IsChecked(dialog[Hayes]) ? HayesModem : loaded.modemType;
}

bool SaveDialerSetup(const LoadedParameters& loaded, Window dialog) {
    const std::string timeout = GetWindowText(dialog[Timeout]);
    if (!IsAllDigits(timeout)) {
        ShowCaution(dialog, "Invalid Time");
        FocusAndSelect(dialog[Timeout]);
        return false;
    }
    const WaitCursor hourglass;
    // A timeout below the shortest is raised without a message: "10" is stored as 30.
    return WriteParameters({{KVPARAM::DialingMode, IsChecked(dialog[Pulse]) ? 'P' : 'T'},
                            {KVPARAM::ModemPort, ChosenPort(dialog)},
                            {KVPARAM::ModemType, ChosenModemType(loaded, dialog)},
                            {KVPARAM::CallTimeout, std::max(LeadingInt(timeout), ShortestTimeout)},
                            {KVPARAM::PbxPrefix, GetWindowText(dialog[PbxPrefix])},
                            {KVPARAM::AreaCode, GetWindowText(dialog[AreaCode])},
                            {KVPARAM::LongDistancePrefix, GetWindowText(dialog[LongDistancePrefix])},
                            {KVPARAM::InternationalPrefix, GetWindowText(dialog[InternationalPrefix])}});
}

// Saving is tried only for IDOK. If it fails, neither branch ends the dialog, so the entries stay
// for another try.
bool RunDialerSetupCommand(const LoadedParameters& loaded, Window dialog, int command) {
    if (command == IDOK && SaveDialerSetup(loaded, dialog))
        EndDialog(dialog, 1);
    else if (command == IDCANCEL)
        EndDialog(dialog, 0);
    return true;
}

bool DialerSetupDlgProc(const LoadedParameters& loaded, Window dialog, const Message& message) {
    switch (message.id) {
    case WM_INITDIALOG: return InitDialerSetup(loaded, dialog);
    case WM_COMMAND: return RunDialerSetupCommand(loaded, dialog, message.command());
    default: return false;
    }
}

} // namespace

bool OpenDialerSetupDialog(Window owner) {
    const std::optional<LoadedParameters> loaded = LoadParameters();
    return loaded && DialogBox(Dialog(), owner, std::bind_front(DialerSetupDlgProc, *loaded)) != 0;
}

} // namespace kv::shell
