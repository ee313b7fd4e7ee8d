/*
 * Asks for a new date and time for one appointment and hands them to RescheduleAppointment. The
 * slot is only read: what the user has chosen lives in the two target fields until OK takes their
 * texts. The arrows step the target time within the working day. A refused or failed move leaves
 * the dialog open for another try; a successful one or Cancel closes it.
 */
#include "planner/diary/reschedule_dialog.h"

#include "planner/model/appointments.h"
#include "resources/time_planner.h"
#include "shell/controls/boxes.h"
#include "shell/controls/date_field.h"
#include "shell/support/dates.h"
#include "shell/support/text.h"
#include "shell/tools/tools.h"

namespace kv::planner {
namespace {

using namespace RESDIARY;

void ShowTime(Window field, std::string_view time) {
    SetWindowText(field, TrimRight(DisplayTime(time)));
}

bool InitRescheduleDialog(const Slot& slot, Window dialog) {
    SetWindowText(dialog[Description], slot.description);
    SetWindowText(dialog[FromDate], DisplayDate(slot.date));
    ShowTime(dialog[FromTime], slot.time);
    // The target field gets the date in its stored form, unlike the display text above, and
    // AcceptTarget reads the field's text back as the date to move to.
    SetWindowText(dialog[ToDate], slot.date);
    ShowTime(dialog[ToTime], slot.time);
    SetDropDownCalendarPlacement(dialog[ToDate], CalendarPlacement::AboveLeft);
    PlaceDialogInWorkArea(dialog);
    return true;
}

/// From a text that is no time, it steps from the appointment's own. It moves only towards the working
/// day's end or begin and never round midnight, so at the end or past it the time stays.
bool StepRescheduleTime(const Slot& slot, Window dialog, int step) {
    // Without a working day there are no limits and no slot length to step by, so the arrows do
    // nothing.
    if (const std::optional<WorkingDay> day = ReadWorkingDay()) {
        std::string time = ParseEnteredTime(GetWindowText(dialog[ToTime])).value_or(slot.time);
        const int minutes = ParseTimeText(time).minutesSinceMidnight();
        // A step up must fit in whole. With 30-minute slots and the end at 17:00, 16:30 goes on to
        // 17:00 but 16:45 stays. Downwards any time after the begin may step, and the begin is
        // passed along as the limit.
        if (step > 0 && minutes + day->slotMinutes <= day->end.minutesSinceMidnight())
            time = AddMinutesWithinLimit(time, FormatTime12(day->end), day->slotMinutes);
        else if (step < 0 && day->begin.minutesSinceMidnight() < minutes)
            time = SubtractMinutesWithinLimit(time, FormatTime12(day->begin), day->slotMinutes);
        // This runs even if the time stays, so an unreadable entry is replaced by the
        // appointment's own time.
        ShowTime(dialog[ToTime], time);
    }
    return true;
}

// A plain failure shows no message here, unlike the two refusals.
void AcceptTarget(const Slot& slot, Window dialog) {
    switch (RescheduleAppointment(slot, GetWindowText(dialog[ToDate]), GetWindowText(dialog[ToTime]))) {
    case RescheduleResult::Moved: EndDialog(dialog, 1); return;
    case RescheduleResult::InvalidTarget: ShowCaution(dialog, "Cannot Reschedule to past date"); break;
    case RescheduleResult::Occupied: ShowCaution(dialog, "Cannot Reschedule, Target slot is occupied"); break;
    case RescheduleResult::Failed: break;
    }
    // Only Moved returns before this line; after the other results the user goes on at the date,
    // with both entries kept.
    SetFocus(dialog[ToDate]);
}

bool RunRescheduleCommand(const Slot& slot, Window dialog, int command) {
    switch (command) {
    case IDOK: AcceptTarget(slot, dialog); return true;
    case IDCANCEL: EndDialog(dialog, 0); return true;
    default: return false;
    }
}

// False leaves a message to the dialog's default handling.
bool RescheduleDlgProc(Slot& slot, Window dialog, const Message& message) {
    switch (message.id) {
    case WM_INITDIALOG: return InitRescheduleDialog(slot, dialog);
    case WM_VSCROLL: return StepRescheduleTime(slot, dialog, message.step());
    case WM_COMMAND: return RunRescheduleCommand(slot, dialog, message.command());
    default: return false;
    }
}

} // namespace

void OpenRescheduleDialog(Window owner, const Slot& slot) {
    if (slot.use == SlotUse::Single)
        DialogBox(Dialog(), owner, WithState(RescheduleDlgProc, slot));
}

} // namespace kv::planner
