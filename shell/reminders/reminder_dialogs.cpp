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

Window AppointmentReminderDialog;

void InitReminder(Window dialog, const std::string& time, std::string_view subject) {
    SetWindowText(dialog, GetWindowText(dialog[REMINDER::Title])); // For the desktop's list of windows.
    SetWindowText(dialog[REMINDER::Time], Use24HourClock ? DisplayTime(time) : time + "M");
    SetWindowText(dialog[REMINDER::Subject], subject);
    CenterDialogInWorkArea(dialog);
    SetFocus(dialog[REMINDER::KeyGuard]);
}

// ---- Appointments

bool RunAppointmentCommand(Window dialog, int command) {
    switch (command) {
    case REMINDER::Snooze: EndDialog(dialog, static_cast<int>(AppointmentAnswer::Snooze)); return true;
    case REMINDER::Clear: EndDialog(dialog, static_cast<int>(AppointmentAnswer::Clear)); return true;
    default: return false;
    }
}

bool AppointmentReminderDlgProc(HeldAppointment& appointment, Window dialog, const Message& message) {
    switch (message.id) {
    case WM_INITDIALOG:
        AppointmentReminderDialog = dialog;
        InitReminder(dialog, appointment.time, appointment.description);
        return true;
    case WM_COMMAND: return RunAppointmentCommand(dialog, message.command());
    default: return false;
    }
}

// ---- Calls

bool InitCallReminder(const HeldCall& call, Window dialog) {
    SetWindowText(dialog[REMINTELE::Reason], call.reason);
    SetWindowText(dialog[REMINTELE::Number], call.number);
    InitReminder(dialog, call.time, call.person);
    return true;
}

void EditCallNote(const HeldCall& call, Window dialog) {
    contacts::AbortDial(dialog);
    EditRecordNote(dialog, call.person, TableView(PhoneListTable), call.record, PHONLIST::Tnote);
}

void HoldCall(const HeldCall& call, Window dialog) {
    contacts::AbortDial(dialog);
    const Moment now = CurrentMoment();
    const std::optional<TimeOfDay> later = OpenHoldCallDialog(dialog, HoldLimit(call, now));
    if (!later ||
        contacts::MoveCallTo(TableView(PhoneListTable), call.record, now.date, FormatTime12(*later)))
        EndDialog(dialog, 1);
}

void ClearCall(const HeldCall& call, Window dialog) {
    contacts::AbortDial(dialog);
    // After a failure the call stays open, but the reminder must go: it blocks the whole program.
    std::ignore = contacts::MarkCallDone(TableView(PhoneListTable), call.record);
    EndDialog(dialog, 0);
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

bool CallReminderDlgProc(HeldCall& call, Window dialog, const Message& message) {
    switch (message.id) {
    case WM_INITDIALOG: return InitCallReminder(call, dialog);
    case WM_COMMAND: return RunCallCommand(call, dialog, message.command());
    case WM_COMMNOTIFY: return contacts::HandleCommNotify(dialog);
    default: return false;
    }
}

} // namespace

AppointmentAnswer ShowAppointmentReminder(const HeldAppointment& appointment) {
    return static_cast<AppointmentAnswer>(
        DialogBox(REMINDER::Dialog(), MainWindow, WithState(AppointmentReminderDlgProc, appointment)));
}

void EndAppointmentReminder() {
    SendCommand(AppointmentReminderDialog, REMINDER::Clear);
}

void ShowCallReminder(const HeldCall& call) {
    DialogBox(REMINTELE::Dialog(), MainWindow, WithState(CallReminderDlgProc, call));
}

} // namespace kv::shell
