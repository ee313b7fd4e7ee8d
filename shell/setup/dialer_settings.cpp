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

bool IsAllDigits(std::string_view text) {
    return text.find_first_not_of("0123456789") == std::string_view::npos;
}

bool InitDialerSetup(const LoadedParameters& loaded, Window dialog) {
    SetChecked(dialog[loaded.dialingMode == 'P' ? Pulse : Tone]);
    SetChecked(dialog[loaded.port >= 1 && loaded.port <= LastPort ? Com1 + loaded.port - 1 : Com1]);
    SetChecked(dialog[Hayes], loaded.modemType == HayesModem || loaded.modemType == 0);
    SetChecked(dialog[MultiTech], loaded.modemType == MultiTechModem);
    SetWindowText(dialog[Timeout], std::to_string(loaded.callTimeout));
    SetWindowText(dialog[PbxPrefix], loaded.pbxPrefix);
    SetWindowText(dialog[AreaCode], loaded.areaCode);
    SetWindowText(dialog[LongDistancePrefix], TrimRight({&loaded.longDistancePrefix, 1}));
    SetWindowText(dialog[InternationalPrefix], loaded.internationalPrefix);
    PlaceDialogInWorkArea(dialog);
    return true;
}

/// Which of the radio buttons is chosen, counted from 1 as ports and modem types are.
int ChosenNumber(Window dialog, int firstId, int lastId, int whenNone) {
    for (int id = firstId; id <= lastId; ++id) {
        if (IsChecked(dialog[id]))
            return id - firstId + 1;
    }
    return whenNone;
}

bool SaveDialerSetup(const LoadedParameters& loaded, Window dialog) {
    const std::string timeout = GetWindowText(dialog[Timeout]);
    if (!IsAllDigits(timeout)) {
        ShowCaution(dialog, "Invalid Time");
        FocusAndSelect(dialog[Timeout]);
        return false;
    }
    const WaitCursor hourglass;
    return WriteParameters({{KVPARAM::DialingMode, IsChecked(dialog[Pulse]) ? 'P' : 'T'},
                            {KVPARAM::ModemPort, ChosenNumber(dialog, Com1, Com4, loaded.port)},
                            {KVPARAM::ModemType, ChosenNumber(dialog, Hayes, MultiTech, loaded.modemType)},
                            {KVPARAM::CallTimeout, std::max(LeadingInt(timeout), ShortestTimeout)},
                            {KVPARAM::PbxPrefix, GetWindowText(dialog[PbxPrefix])},
                            {KVPARAM::AreaCode, GetWindowText(dialog[AreaCode])},
                            {KVPARAM::LongDistancePrefix, GetWindowText(dialog[LongDistancePrefix])},
                            {KVPARAM::InternationalPrefix, GetWindowText(dialog[InternationalPrefix])}});
}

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
