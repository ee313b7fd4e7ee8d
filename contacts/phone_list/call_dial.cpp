/*
 * Shows a stored call and dials its number, then writes the outcome back to the call's record.
 * Dialing dispatches messages while it waits, so Clear and Cancel can arrive while DialCall is
 * still running; they abort the dial before anything else. One procedure serves two dialog
 * layouts, told apart by the control that holds the number.
 */
#include "contacts/phone_list/call_dial.h"

#include "contacts/model/calls.h"
#include "contacts/modem/modem.h"
#include "resources/phone_list.h"
#include "shell/tools/tools.h"

namespace kv::contacts {

using namespace PHONE;

namespace {

struct CallDial {
    const TableHandle& calls;
    RecordNumber record;
    const PhoneRecord& call;
    int numberId;
};

bool InitCallDial(const CallDial& state, Window dialog) {
    SetWindowText(dialog, state.call.person);
    SetWindowText(dialog[PHONE_1::Book], state.call.cardFile);
    SetWindowText(dialog[PHONE_1::Company], state.call.company);
    SetWindowText(dialog[PHONE_1::Designation], state.call.designation);
    SetWindowText(dialog[state.numberId], state.call.number);
    UpdateDialButton(dialog[Dial], dialog[state.numberId]);
    PlaceDialogInWorkArea(dialog);
    return true;
}

void DialCall(const CallDial& state, Window dialog) {
    // The number is read beforehand, because the user can edit it during the dial, and after an
    // abort the dialog may be gone.
    const std::string number = GetWindowText(dialog[state.numberId]);
    const DialOutcome outcome = DialFromEdit(dialog[Dial], dialog[state.numberId]);
    // A dial that never started or was aborted leaves no trace in the record.
    if (outcome == DialOutcome::Placed || outcome == DialOutcome::Failed)
        RecordDial(state.calls, state.record, number, outcome == DialOutcome::Placed);
}

bool RunCallDialCommand(const CallDial& state, Window dialog, int command) {
    switch (command) {
    case Dial: DialCall(state, dialog); break;
    case Clear:
    case IDCANCEL:
        AbortDial(dialog);
        // Cancel closes in any case. Clear closes only once the call has been marked as done, so
        // after a failure the dialog stays.
        if (command == IDCANCEL || MarkCallDone(state.calls, state.record))
            EndDialog(dialog, 0);
        break;
    default: UpdateDialButton(dialog[Dial], dialog[state.numberId]);
    }
    return true;
}

bool CallDialDlgProc(CallDial& state, Window dialog, const Message& message) {
    switch (message.id) {
    case WM_INITDIALOG: return InitCallDial(state, dialog);
    case WM_COMMAND: return RunCallDialCommand(state, dialog, message.command());
    case WM_COMMNOTIFY: return HandleCommNotify(dialog);
    default: return false;
    }
}

} // namespace

void OpenCallDialDialog(Window owner, const TableHandle& calls, RecordNumber record) {
    const std::optional<PhoneRecord> call = ReadPhoneRecord(calls, record);
    if (!call)
        return;
    // A call that did not come from a card file gets the other layout, with its own number
    // control.
    if (call->cardFile.empty())
        DialogBox(PHONE_2::Dialog(), owner,
                  WithState(CallDialDlgProc, calls, record, *call, PHONE_2::Number));
    else
        DialogBox(PHONE_1::Dialog(), owner,
                  WithState(CallDialDlgProc, calls, record, *call, PHONE_1::Number));
}

} // namespace kv::contacts
