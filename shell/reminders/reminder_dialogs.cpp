/*
 * Shows one modal dialog for either kind of reminder and returns the user's answer. The variant
 * handed to ShowReminder decides which template is used, which fields are filled and how commands
 * are read. A call's commands work on the phone list themselves before the dialog ends; an
 * appointment's buttons just return an answer, and the caller acts on it. The answer travels as an
 * integer through EndDialog and is cast back in ShowReminder.
 */
#include "shell/reminders/reminder_dialogs.h"

#include "contacts/model/calls.h"
#include "contacts/modem/modem.h"
#include "resources/reminders.h"
#include "shell/controls/boxes.h"
#include "shell/data/tables.h"
#include "shell/reminders/hold_dialog.h"
#include "shell/support/times.h"
#include "shell/tools/tools.h"

#include <tuple>

namespace kv::shell {
namespace {

// Kept by InitReminder so that EndAppointmentReminder, called from a tick inside the dialog's own
// message loop, can reach it.
Window AppointmentReminderDialog;

void EndReminder(Window dialog, ReminderAnswer answer) {
    EndDialog(dialog, static_cast<int>(answer));
}

bool InitReminder(const Reminded& reminded, Window dialog) {
    const auto* call = std::get_if<HeldCall>(&reminded);
    // Just one of the two pointers is set, so appointment may be used wherever call is null.
    const auto* appointment = std::get_if<HeldAppointment>(&reminded);
    if (call) {
        SetWindowText(dialog[REMINTELE::Reason], call->reason);
        SetWindowText(dialog[REMINTELE::Number], call->number);
    } else {
        AppointmentReminderDialog = dialog;
    }
    const std::string& time = call ? call->time : appointment->time;
    SetWindowText(dialog, GetWindowText(dialog[REMINDER::Title])); // For the desktop's list of windows.
    SetWindowText(dialog[REMINDER::Time], Use24HourClock ? DisplayTime(time) : time + "M");
    SetWindowText(dialog[REMINDER::Subject], call ? call->person : appointment->description);
    CenterDialogInWorkArea(dialog);
    SetFocus(dialog[REMINDER::KeyGuard]);
    return true;
}

void EditCallNote(const HeldCall& call, Window dialog) {
    contacts::AbortDial(dialog);
    // The reminder stays up after the note is edited; only Hold or Clear ends it.
    EditRecordNote(dialog, call.person, TableView(PhoneListTable), call.record, PHONLIST::Tnote);
}

void HoldCall(const HeldCall& call, Window dialog) {
    contacts::AbortDial(dialog);
    const Moment now = CurrentMoment();
    // The limit and the new date come from the same moment, taken before the dialog opens. A call
    // for 10:00 today gives a limit of 600, one of another day the present minute.
    const std::optional<TimeOfDay> later = OpenHoldCallDialog(dialog, HoldLimit(call, now));
    // With no time chosen the call is left where it is and the reminder ends. If the move fails,
    // the reminder stays open and the user can try again.
    if (!later ||
        contacts::MoveCallTo(TableView(PhoneListTable), call.record, now.date, FormatTime12(*later)))
        EndReminder(dialog, ReminderAnswer::Later);
}

void ClearCall(const HeldCall& call, Window dialog) {
    contacts::AbortDial(dialog);
    // After a failure the call stays open, but the reminder must go: it blocks the whole program.
    std::ignore = contacts::MarkCallDone(TableView(PhoneListTable), call.record);
    EndReminder(dialog, ReminderAnswer::Clear);
}

bool RunCallCommand(const HeldCall& call, Window dialog, int command) {
    using namespace REMINTELE;
    switch (command) {
    case Number: contacts::UpdateDialButton(dialog[Dial], dialog[Number]); return true;
    case Dial: contacts::DialFromEdit(dialog[Dial], dialog[Number]); return true;
    case Note: EditCallNote(call, dialog); return true;
    case Hold: HoldCall(call, dialog); return true;
    case Clear: ClearCall(call, dialog); return true;
    default: return false;
    }
}

bool RunReminderCommand(const Reminded& reminded, Window dialog, int command) {
    // The variant tells which dialog's identifiers the command belongs to.
    if (const auto* call = std::get_if<HeldCall>(&reminded))
        return RunCallCommand(*call, dialog, command);
    switch (command) {
    case REMINDER::Snooze: EndReminder(dialog, ReminderAnswer::Later); return true;
    case REMINDER::Clear: EndReminder(dialog, ReminderAnswer::Clear); return true;
    default: return false;
    }
}

bool ReminderDlgProc(Reminded& reminded, Window dialog, const Message& message) {
    switch (message.id) {
    case WM_INITDIALOG: return InitReminder(reminded, dialog);
    case WM_COMMAND: return RunReminderCommand(reminded, dialog, message.command());
    case WM_COMMNOTIFY: return contacts::HandleCommNotify(dialog);
    default: return false;
    }
}

} // namespace

ReminderAnswer ShowReminder(const Reminded& reminded) {
    const DialogTemplate dialog =
        std::holds_alternative<HeldCall>(reminded) ? REMINTELE::Dialog() : REMINDER::Dialog();
    return static_cast<ReminderAnswer>(DialogBox(dialog, MainWindow, WithState(ReminderDlgProc, reminded)));
}

void EndAppointmentReminder() {
    // Sent as if the button had been pressed, so ShowReminder returns Clear and its caller marks
    // the appointment as reminded.
    SendCommand(AppointmentReminderDialog, REMINDER::Clear);
}

} // namespace kv::shell
