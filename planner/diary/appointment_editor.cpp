/*
 * Shows one slot in a modal dialog and saves what the user makes of it. The slot fills the
 * controls at the start, and OK gathers them into AppointmentDetails for SaveAppointment. The
 * chosen frequency governs the note and the key choice, which are open to single appointments
 * only. The dialog works on its own copy of the slot, so a caller has to read the slot again to
 * see the change.
 */
#include "planner/diary/appointment_editor.h"

#include "planner/model/appointments.h"
#include "resources/time_planner.h"
#include "shell/controls/layout.h"
#include "shell/support/dates.h"
#include "shell/support/text.h"
#include "shell/tools/tools.h"

namespace kv::planner {
namespace {

using namespace APPCH;

// On the 12-hour clock the last character of the time is its A or P. If the text is 09:30A and
// TimeTextLength is 6, the caption says 09:30 AM. The time must not be empty.
std::string CaptionFor(const Slot& slot) {
    const std::string time = Use24HourClock
                                 ? TrimRight(DisplayTime(slot.time))
                                 : slot.time.substr(0, TimeTextLength - 1) + " " + slot.time.back() + "M";
    return "Appointment for " + DisplayDate(slot.date) + " at " + time;
}

// The names are added first because the selection is a row number among them.
void FillChoices(Window list, std::span<const std::string_view> names, int selected) {
    for (const std::string_view name : names)
        ListAdd(list, name);
    ListSelect(list, selected);
}

void FillFrequencyList(Window dialog, char frequency) {
    FillChoices(dialog[Frequency], FrequencyNames, ListIndexFromFrequency(frequency));
}

// The category is a digit character, and its value is the row: '3' selects row 3. A blank would
// give -16, which is no row.
void FillCategoryList(Window dialog, char category) {
    FillChoices(dialog[Category], CategoryNames, category - '0');
}

// Looks at the list and not at the slot, so it follows a choice that has not been saved yet.
bool Repeats(Window dialog) {
    return FrequencyFromListIndex(ListSelection(dialog[Frequency])) != NoRepeat;
}

/// A series has no note and is no key appointment.
void EnableSinglesControls(Window dialog) {
    EnableControls(dialog, {Note, KeyChoice}, !Repeats(dialog));
}

void EnableOk(Window dialog) {
    EnableWindow(dialog[IDOK], !IsBlank(GetWindowText(dialog[Description])));
}

// The order matters: EnableSinglesControls reads the frequency list and EnableOk the description,
// so both have to be filled before. A free slot starts in the description, a taken one on OK.
bool InitAppointmentDialog(const Slot& slot, Window dialog) {
    SetWindowText(dialog, CaptionFor(slot));
    SetWindowText(dialog[Description], slot.description);
    SetWindowText(dialog[Note], slot.note);
    FillFrequencyList(dialog, slot.frequency);
    FillCategoryList(dialog, slot.category);
    SetChecked(dialog[slot.isKey ? KeyChoice : RegularChoice]);
    EnableSinglesControls(dialog);
    EnableOk(dialog);
    PlaceDialogInWorkArea(dialog);
    SetFocus(dialog[slot.description.empty() ? int{Description} : IDOK]);
    return true;
}

void ChooseFrequency(Window dialog) {
    // A key appointment that becomes a series loses that mark here. Disabling the control alone
    // would leave it checked, and SaveAppointmentDialog would still read it as key.
    if (Repeats(dialog))
        SetChecked(dialog[RegularChoice]);
    EnableSinglesControls(dialog);
}

void SaveAppointmentDialog(Slot& slot, Window dialog) {
    // A category that the list does not know stays as it is, unless another is chosen.
    const int category = ListSelection(dialog[Category]);
    // The reverse of FillCategoryList: row 3 is stored as '3'.
    const AppointmentDetails details{.description = GetWindowText(dialog[Description]),
                                     .frequency = FrequencyFromListIndex(ListSelection(dialog[Frequency])),
                                     .category = category == NoRow ? slot.category
                                                                   : static_cast<char>('0' + category),
                                     .note = GetWindowText(dialog[Note]),
                                     .isKey = IsChecked(dialog[KeyChoice])};
    // If saving fails, the dialog stays open with the user's entries in place.
    if (SaveAppointment(slot, details))
        EndDialog(dialog, 1);
}

bool RunAppointmentCommand(Slot& slot, Window dialog, const Message& message) {
    switch (message.command()) {
    case Description: EnableOk(dialog); return true;
    case Frequency:
        // The list also reports such things as gaining the focus under this command, and those
        // must not touch the key choice.
        if (message.notification() == CBN_SELCHANGE)
            ChooseFrequency(dialog);
        return true;
    case IDOK: SaveAppointmentDialog(slot, dialog); return true;
    case IDCANCEL: EndDialog(dialog, 0); return true;
    default: return false;
    }
}

bool AppointmentDlgProc(Slot& slot, Window dialog, const Message& message) {
    switch (message.id) {
    case WM_INITDIALOG: return InitAppointmentDialog(slot, dialog);
    case WM_COMMAND: return RunAppointmentCommand(slot, dialog, message);
    default: return false;
    }
}

} // namespace

void EditAppointmentDialog(Window owner, const Slot& slot) {
    DialogBox(Dialog(), owner, WithState(AppointmentDlgProc, slot));
}

} // namespace kv::planner
