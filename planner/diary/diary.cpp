/*
 * Shows one day as a list of slots and runs the commands on the selected one. WorkingDate is the
 * day on show, and FillDiaryList reads its slots and fills the list from them, so that row numbers
 * and slots match. Commands that change a slot go through ChangeSlot, which fills the list again
 * afterwards; the functions it calls need not refresh anything. The calendar stays hidden behind
 * the diary until ReturnToCalendar brings it back.
 */
#include "planner/diary/diary.h"

#include "planner/diary/appointment_editor.h"
#include "planner/diary/diary_page.h"
#include "planner/diary/reschedule_dialog.h"
#include "planner/model/appointments.h"
#include "planner/model/diary_rows.h"
#include "planner/pickers/pickers.h"
#include "planner/printing/appointment_printing.h"
#include "resources/time_planner.h"
#include "shell/controls/boxes.h"
#include "shell/controls/layout.h"
#include "shell/controls/ruled_list.h"
#include "shell/support/dates.h"
#include "shell/tools/tools.h"

namespace kv::planner {
namespace {

using namespace DIARY;

// OpenDiary supplies the first three fields in this order, so they cannot be rearranged on their
// own.
struct Diary {
    Window calendar;
    std::function<void()> backToCalendar;
    // Empty when the diary was not opened from a search. It helps to choose the first row when a
    // day is loaded.
    SearchHit hit;
    // Keeps the tables open for as long as the diary exists.
    PlannerTables tables;
    /// What the list shows, row by row.
    std::vector<Slot> slots;
};

/// As the list shows it; nothing on a filler row.
std::optional<Slot> SelectedSlot(const Diary& diary, Window dialog) {
    const std::optional<int> row = SelectedItem(dialog[Slots]);
    return row ? std::optional(diary.slots[*row]) : std::nullopt;
}

/// As it is now, since another copy of the program may have changed it.
std::optional<Slot> LoadSelectedDiaryRow(const Diary& diary, Window dialog) {
    const std::optional<Slot> shown = SelectedSlot(diary, dialog);
    return shown ? ReadSlot(shown->date, shown->time) : std::nullopt;
}

// Insert is open to taken slots too, since it also edits. A repeating appointment can be edited
// and deleted, but not rescheduled or given a note. The buttons go by the slot as shown, so
// commands that read it afresh check its use again.
void UpdateDiaryButtons(const Diary& diary, Window dialog) {
    const std::optional<Slot> slot = SelectedSlot(diary, dialog);
    EnableWindow(dialog[Insert], slot.has_value());
    EnableWindow(dialog[Delete], slot && slot->use != SlotUse::Free);
    EnableControls(dialog, {ToDo, FollowUp}, slot && slot->use == SlotUse::Free);
    EnableControls(dialog, {Reschedule, Note}, slot && slot->use == SlotUse::Single);
}

/// Without a position, the list opens where the day calls for.
void FillDiaryList(Diary& diary, Window dialog, std::optional<DiaryPosition> position) {
    const std::optional<WorkingDay> day = ReadWorkingDay();
    // If the working day or its slots cannot be read, the day has no slots and the list shows
    // nothing but blank rows.
    diary.slots = (day ? ReadDaySlots(*day, WorkingDate) : std::nullopt).value_or(std::vector<Slot>());

    const Window list = dialog[Slots];
    ListClear(list);
    for (const Slot& slot : diary.slots)
        ListAdd(list, slot.time, ListCount(list));
    const int rowsPerPage = PadListWithBlankRows(list);
    // Comes after the padding, which tells how many rows fit on a page. A position passed in takes
    // precedence over the search hit and the day's own choice.
    if (!position && day)
        position = ChooseInitialDiaryRow(*day, WorkingDate, diary.hit, rowsPerPage);
    if (position) {
        ListSelect(list, position->selectedRow);
        ListSetTopRow(list, position->topRow);
    }
    // The list takes the focus before the buttons are updated, so that none of them is disabled
    // while it has the keyboard.
    SetFocus(list);
    UpdateDiaryButtons(diary, dialog);
}

void LoadDiaryDay(Diary& diary, Window dialog) {
    SetDiaryDateBanner(dialog, WorkingDate);
    ShowDayEventLines(WorkingDate, dialog[EventText], dialog[HolidayText], StripFont, true);
    // No position is passed, because the row selected on the previous day means nothing on this
    // one.
    FillDiaryList(diary, dialog, std::nullopt);
}

bool InitDiary(Diary& diary, Window dialog) {
    AcceleratorWindow = dialog;
    LayoutDiaryDialog(dialog);
    LoadDiaryDay(diary, dialog);
    return true;
}

void StepDiaryDay(Diary& diary, Window dialog, int days) {
    // A step to an invalid date is dropped, and the current day is loaded again.
    if (const std::string date = AddDays(WorkingDate, days); IsValidDate(date))
        WorkingDate = date;
    LoadDiaryDay(diary, dialog);
}

/// Runs a command on the slot, if there is one, and shows the day again whatever came of it.
void ChangeSlot(Diary& diary, Window dialog, const std::optional<Slot>& slot,
                void (*change)(Window dialog, const Slot& slot)) {
    // Without a slot the list is not even read again.
    if (!slot)
        return;
    change(dialog, *slot);
    // The position is taken before FillDiaryList clears the list. With row 12 selected and row 8
    // at the top, the same two rows are set again.
    FillDiaryList(diary, dialog, DiaryPosition{ListSelection(dialog[Slots]), ListTopRow(dialog[Slots])});
}

void DeleteDiaryEntry(Window dialog, const Slot& slot) {
    if (slot.use != SlotUse::Free && ConfirmDelete(dialog))
        std::ignore = DeleteAppointment(slot); // A failure has been shown, and the row stays.
}

void EditDiaryNote(Window dialog, const Slot& slot) {
    // The slot was read again after the button had been enabled, and may no longer be a single
    // appointment.
    if (slot.use == SlotUse::Single)
        EditNoteDialog(dialog, "Appointment Note", slot.note,
                       [&](const std::string& note) { return SaveAppointmentNote(slot, note); });
}

// The picker is a template argument so that the result is a plain function, which is what
// ChangeSlot accepts; a lambda that captured the picker would not fit.
template <std::optional<AppointmentDetails> (*Pick)(Window owner)>
void StoreCopiedAppointment(Window dialog, const Slot& slot) {
    // Someone may have filled the slot since it was shown, and a copied appointment must not
    // replace that entry.
    if (slot.use != SlotUse::Free)
        return;
    // SaveAppointment wants a slot that it may change. The copy can be dropped afterwards, as the
    // list is read again anyway.
    Slot target = slot;
    if (const std::optional<AppointmentDetails> copy = Pick(dialog))
        std::ignore = SaveAppointment(target, *copy); // A failure has been shown, and the slot stays free.
}

void ReturnToCalendar(const Diary& diary, Window dialog) {
    // Comes before the window is destroyed, because the callback belongs to the diary's state,
    // which has to exist while it runs.
    diary.backToCalendar();
    DestroyWindow(dialog);
}

bool RunDiaryCommand(Diary& diary, Window dialog, int command) {
    // Reads the selected slot at the moment of the command, so that the change starts from what
    // the tables hold now.
    const auto changeSelected = [&](auto change) {
        ChangeSlot(diary, dialog, LoadSelectedDiaryRow(diary, dialog), change);
    };
    switch (command) {
    case Insert:
    case KEY_ENTER: changeSelected(EditAppointmentDialog); break;
    case Note: changeSelected(EditDiaryNote); break;
    case ToDo: changeSelected(StoreCopiedAppointment<OpenToDoPicker>); break;
    case FollowUp: changeSelected(StoreCopiedAppointment<OpenFollowUpPicker>); break;
    case Reschedule: changeSelected(OpenRescheduleDialog); break;
    // What goes is what the user saw, not what somebody else has put there since.
    case Delete: ChangeSlot(diary, dialog, SelectedSlot(diary, dialog), DeleteDiaryEntry); break;
    case PreviousDay:
    case KEY_F2: StepDiaryDay(diary, dialog, -1); break;
    case NextDay:
    case KEY_F3: StepDiaryDay(diary, dialog, 1); break;
    case Print:
        OpenAppointmentPrintDialog(dialog);
        SetFocus(dialog[Slots]);
        break;
    case Calendar: ReturnToCalendar(diary, dialog); break;
    // Passed on to the calendar, for which the diary merely stands in.
    case CMD_CLOSE_MODULE: SendCommand(diary.calendar, CMD_CLOSE_MODULE); break;
    default: return false;
    }
    return true;
}

bool HandleListNotification(Diary& diary, Window dialog, Notification notification) {
    if (notification == LBN_SELCHANGE)
        UpdateDiaryButtons(diary, dialog);
    // A double click acts like Insert, and its result is the answer. Other notifications of the
    // list count as handled.
    return notification != LBN_DBLCLK || RunDiaryCommand(diary, dialog, Insert);
}

bool DiaryDlgProc(Diary& diary, Window dialog, const Message& message) {
    switch (message.id) {
    case WM_INITDIALOG: return InitDiary(diary, dialog);
    case WM_DRAWITEM: DrawDiaryItem(diary.slots, message.drawItem()); return true;
    case WM_COMMAND:
        // The list's notifications arrive under its own number, and are sorted out here before the
        // rest is taken as commands.
        return message.command() == Slots ? HandleListNotification(diary, dialog, message.notification())
                                          : RunDiaryCommand(diary, dialog, message.command());
    default: return false;
    }
}

} // namespace

bool OpenDiary(const std::string& date, const SearchHit& hit, std::function<void()> backToCalendar) {
    // Opened as a test, before anything has changed: on failure WorkingDate keeps its value and
    // the calendar stays. The diary's state opens its own tables.
    const PlannerTables tables;
    if (!tables)
        return false;
    // Must be set before the dialog is created, since InitDiary loads this day.
    WorkingDate = date;
    // ActiveModuleDialog is read before the new dialog exists, so it is still the calendar, which
    // the diary remembers as the window to pass a close command to.
    CreateToolDialog(CMD_TIME_PLANNER, Dialog(),
                     WithState(DiaryDlgProc, ActiveModuleDialog, std::move(backToCalendar), hit));
    return true;
}

void RegisterDiaryBannerClass() {
    RegisterClass({.name = std::string(BannerClass), .proc = DiaryBannerWndProc});
}

} // namespace kv::planner
