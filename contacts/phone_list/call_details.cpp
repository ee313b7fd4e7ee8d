/*
 * Runs the dialog for one call, from filling its fields to saving them. The procedure passes each
 * message to a handler together with a shared state that names the table, the record and the call
 * as it was at the start. The reason is held in a text field, and the list beside it only offers
 * choices for that field. Accepting reads the fields back into a copy of the call, and the dialog
 * closes with the number of the saved record.
 */
#include "contacts/phone_list/call_details.h"

#include "contacts/model/calls.h"
#include "platform/system/charset.h"
#include "resources/phone_list.h"
#include "shell/controls/name_list_editor.h"
#include "shell/controls/time_fields.h"
#include "shell/data/parameters.h"
#include "shell/data/tables.h"
#include "shell/support/text.h"
#include "shell/tools/tools.h"

#include <utility>

namespace kv::contacts {

using namespace TELEADDMOD;

namespace {

const NameList CallReasons{
    .table = CallReasonTable, .nameLength = ReasonLength, .newEntry = "<< New Reason >>"};

// The table and the call are held by reference, so both must outlive the dialog. Only `wasSpun`
// changes while it is open.
struct CallDetails {
    const TableHandle& calls;
    RecordNumber record;
    const PhoneRecord& call;
    bool wasSpun = false;

    bool isNew() const { return record == 0; }
};

/// A reason that is not listed stays as it is. Only a new call without any takes the first.
void FillCallReasonList(const CallDetails& details, Window dialog, std::string reason) {
    const Window list = dialog[Reasons];
    FillNameChoices(list, CallReasons, reason);
    if (details.isNew() && reason.empty())
        reason = ChosenName(list);
    // The list must not highlight a reason other than the one in the field. An unlisted reason
    // therefore clears the selection, while a difference in case alone keeps it.
    if (!ChosenName(list).empty() && !EqualsNoCase(ChosenName(list), reason))
        ListSelect(list, NoRow);
    SetWindowText(dialog[Reason], reason);
}

bool OpenReasonDialog(const CallDetails& details, Window dialog) {
    SetWindowText(dialog[Reason], "");
    // The name that comes back from the editor is treated like a stored reason: if it is empty, a
    // new call falls back on the list's choice.
    FillCallReasonList(details, dialog,
                       EditNameList(dialog, CallReasons, "Reason for Calling", "Error", REASON::Fields));
    return true;
}

void UpdateDetailsButton(Window dialog) {
    EnableWindow(dialog[IDOK],
                 !IsBlank(GetWindowText(dialog[Person])) && !IsBlank(GetWindowText(dialog[Number])));
}

bool InitCallDetails(const CallDetails& details, Window dialog) {
    const PhoneRecord& call = details.call;
    SetWindowText(dialog[Person], call.person);
    SetWindowText(dialog[Number], call.number);
    SetWindowText(dialog[Day], call.date);
    SetWindowText(dialog[Note], call.note);
    ShowTimeFields(dialog, call.time.empty() ? std::nullopt : std::optional(ParseTimeText(call.time)));
    FillCallReasonList(details, dialog, call.reason);
    UpdateDetailsButton(dialog);
    PlaceDialogInWorkArea(dialog);
    // This depends on the button state set just above: a call that already has a person and a
    // number can be confirmed at once, otherwise typing starts at the person.
    SetFocus(dialog[IsWindowEnabled(dialog[IDOK]) ? IDOK : int(Person)]);
    return true;
}

/// The time of a new call starts from the begin of the working day.
bool SpinCallTime(CallDetails& details, Window dialog, const Message& message) {
    // The exchange sets the flag on the first spin, so later spins step from the time shown. An
    // existing call never gets this far, and keeps its own time.
    if (details.isNew() && !std::exchange(details.wasSpun, true)) {
        // The choice is read before the fields are refilled, which would lose it. If the day
        // begins at 8:00 and afternoon was chosen, stepping starts from 8:00 in the afternoon.
        const bool choseAfternoon = IsChecked(dialog[TIME_FIELDS::Afternoon]);
        ShowTimeFields(dialog, ParseTimeText(ReadParameterText(KVPARAM::DayBegin)));
        if (choseAfternoon)
            SetChecked(dialog[TIME_FIELDS::Afternoon]);
    }
    return StepTimeFields(dialog, message);
}

/// Empty for a call without a time; nothing, after a caution, for a time that does not exist.
std::optional<std::string> ReadCallTime(Window dialog) {
    if (AreTimeFieldsEmpty(dialog))
        return "";
    const std::optional<TimeOfDay> time = ReadTimeFields(dialog);
    return time ? std::optional(FormatTime12(*time)) : std::nullopt;
}

void AcceptCall(const CallDetails& details, Window dialog) {
    const std::optional<std::string> time = ReadCallTime(dialog);
    // The dialog stays open, so that the user can correct the time.
    if (!time)
        return;
    // Starting from the original call keeps the values that have no field here, such as the
    // company and the card file.
    PhoneRecord call = details.call;
    call.person = GetWindowText(dialog[Person]);
    call.number = GetWindowText(dialog[Number]);
    call.date = GetWindowText(dialog[Day]);
    call.time = *time;
    call.reason = GetWindowText(dialog[Reason]);
    call.note = TrimRight(GetWindowText(dialog[Note]));
    // A failed save answers 0 and leaves the dialog open with what was typed. Zero thus remains
    // free to mean Cancel.
    if (const RecordNumber saved = SaveCall(details.calls, details.record, call))
        EndDialog(dialog, saved);
}

bool RunDetailsCommand(const CallDetails& details, Window dialog, const Message& message) {
    switch (message.command()) {
    case Person:
    case Number: UpdateDetailsButton(dialog); break;
    case Reasons:
        if (message.notification() == LBN_SELCHANGE)
            SetWindowText(dialog[Reason], ChosenName(dialog[Reasons]));
        break;
    case IDOK: AcceptCall(details, dialog); break;
    case IDCANCEL: EndDialog(dialog, 0); break;
    default: break;
    }
    return true;
}

bool CallDetailsDlgProc(CallDetails& details, Window dialog, const Message& message) {
    // This comes before the general handling, which would otherwise copy the "<< New Reason >>"
    // line into the reason field.
    if (AsksForNewName(dialog[Reasons], message))
        return OpenReasonDialog(details, dialog);
    switch (message.id) {
    case WM_INITDIALOG: return InitCallDetails(details, dialog);
    case WM_COMMAND: return RunDetailsCommand(details, dialog, message);
    case WM_VSCROLL: return SpinCallTime(details, dialog, message);
    default: return false;
    }
}

} // namespace

RecordNumber OpenCallDetailsDialog(Window owner, const TableHandle& calls, RecordNumber record,
                                   const PhoneRecord& call) {
    return DialogBox(Dialog(), owner, WithState(CallDetailsDlgProc, calls, record, call));
}

} // namespace kv::contacts
