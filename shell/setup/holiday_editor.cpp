/*
 * Lists the entries of one kind, holidays or events, and edits them in the same dialog. The dialog
 * is in one of two modes: either the list and its buttons are enabled, or the date and description
 * fields are. Insert, a double click or the space bar leads to the fields, and storing or
 * cancelling leads back to the list. Each store or delete goes to the table at once and is
 * followed by a fresh reading of the entries, so closing the dialog has nothing left to save.
 */
#include "shell/setup/holiday_editor.h"

#include "planner/model/day_events.h"
#include "resources/time_planner.h"
#include "shell/controls/boxes.h"
#include "shell/controls/date_field.h"
#include "shell/controls/layout.h"
#include "shell/controls/ruled_list.h"
#include "shell/data/fields.h"
#include "shell/data/tables.h"
#include "shell/support/dates.h"
#include "shell/support/text.h"
#include "shell/tools/tools.h"

namespace kv::shell {
namespace {

using namespace SETEVNT;

// Lives as long as the dialog. The kind decides both what is listed and what a new entry is stored
// as. The table is only referred to, so it must outlive this.
struct HolidayEditor {
    const TableView& table;
    char kind = HolidayKind;
    /// What the list shows, row by row.
    std::vector<EventEntry> entries;
};

// No flag is kept for the mode: the disabled Insert button is the sign of it. SetEditing must
// therefore go on switching that button.
bool IsEditing(Window dialog) {
    return !IsWindowEnabled(dialog[Insert]);
}

/// Either the list and its buttons take input, or the fields below them.
void SetEditing(Window dialog, bool editing) {
    EnableControls(dialog, {Date, Description}, editing);
    EnableControls(dialog, {Holidays, Events, Entries, Insert, Delete}, !editing);
    if (!editing)
        SetWindowText(dialog[Description], "");
    // Runs after the description is cleared, so OK is always disabled while the list is in use.
    // When editing begins, it depends on the text already put there.
    EnableWindow(dialog[IDOK], !GetWindowText(dialog[Description]).empty());
    // Comes last because a disabled window cannot take the focus.
    SetFocus(dialog[editing ? Date : Entries]);
}

void FillHolidayEventList(HolidayEditor& editor, Window dialog, RecordNumber toSelect = 0) {
    // Rows and entries are renewed together and in the same order, since drawing, editing and
    // deleting all use a row number as an index into the entries.
    editor.entries = planner::ListEventEntries(editor.kind);
    ListClear(dialog[Entries]);
    for (const EventEntry& entry : editor.entries)
        ListAdd(dialog[Entries], entry.description, entry.record);
    SelectItem(dialog[Entries], toSelect);
    SetFocus(dialog[Entries]);
}

bool InitHolidayEditor(HolidayEditor& editor, Window dialog) {
    SetChecked(dialog[Holidays]);
    SetWindowText(dialog[Date], A4TODAY());
    SetDropDownCalendarPlacement(dialog[Date], CalendarPlacement::AboveLeft);
    ListSetRowHeight(dialog[Entries], SystemFont.height + 3);
    SetEditing(dialog, false);
    FillHolidayEventList(editor, dialog);
    PlaceDialogInWorkArea(dialog);
    return true;
}

void DrawHolidayEventRow(const DrawItem& item, const EventEntry& entry, Colour ink, Colour background) {
    constexpr int DateLeft = 2;
    // The date column is nine digits wide plus a margin on both sides. If nine zeros measure 63,
    // the description starts at 67 and the date has 65 to itself.
    const int textLeft = item.canvas.textWidth("000000000") + 2 * DateLeft;
    item.canvas.fill(item.rect, background);
    DrawRowText(item, DateLeft, textLeft - DateLeft, DisplayDate(planner::DateOfEntry(entry)), ink);
    DrawRowText(item, textLeft, item.rect.width - textLeft, entry.description, ink);
}

bool DrawHolidayEventItem(const HolidayEditor& editor, const DrawItem& item) {
    DrawHolidayEventRow(item, editor.entries[item.row], item.selected ? colour::White : colour::Black,
                        item.selected ? colour::Navy : colour::White);
    return true;
}

void ShowKind(HolidayEditor& editor, Window dialog, char kind) {
    // Must be set before the list is filled, which reads it. The kind buttons are disabled during
    // editing, so an entry cannot change its kind halfway.
    editor.kind = kind;
    FillHolidayEventList(editor, dialog);
}

void BeginEditing(Window dialog, const std::string& date, const std::string& description) {
    SetWindowText(dialog[Date], date);
    // The text goes in before the mode changes, because SetEditing looks at it to enable OK.
    SetWindowText(dialog[Description], description);
    SetEditing(dialog, true);
}

/// False without a selection.
bool EditSelectedEntry(const HolidayEditor& editor, Window dialog) {
    const int row = ListSelection(dialog[Entries]);
    if (row != NoRow)
        BeginEditing(dialog, planner::DateOfEntry(editor.entries[row]), editor.entries[row].description);
    return row != NoRow;
}

void StoreEntry(HolidayEditor& editor, Window dialog) {
    // OK is enabled by any text, even spaces, so the trimmed text is tested again here. If storing
    // fails, the fields stay open with what was typed.
    const std::string description = TrimRight(GetWindowText(dialog[Description]));
    if (description.empty()) {
        ShowCaution(dialog, "Can't add blank");
        SetFocus(dialog[Description]);
    } else if (const std::optional<RecordNumber> stored = planner::StoreEventEntry(
                   {EventKey(GetWindowText(dialog[Date])), description, editor.kind})) {
        // The list has to be enabled again before it is filled, as filling it also gives it the
        // focus.
        SetEditing(dialog, false);
        FillHolidayEventList(editor, dialog, *stored);
    }
}

void DeleteHolidayEvent(HolidayEditor& editor, Window dialog) {
    const int row = ListSelection(dialog[Entries]);
    if (row == NoRow)
        ShowCaution(dialog, "No selection for delete");
    else if (ConfirmDelete(dialog) && DeleteRecord(editor.table, editor.entries[row].record))
        FillHolidayEventList(editor, dialog);
    // Uses the row number taken before the refill, so the selection stays near the entry that is
    // gone.
    SelectNearestItem(dialog[Entries], row);
    SetFocus(dialog[Entries]);
}

// Cancel works in two stages: during editing it drops the typed text and returns to the list, and
// only from the list does it close the dialog.
void AbandonOrClose(Window dialog) {
    if (IsEditing(dialog))
        SetEditing(dialog, false);
    else
        EndDialog(dialog, 1);
}

bool RunHolidayCommand(HolidayEditor& editor, Window dialog, const Message& message) {
    switch (message.command()) {
    case Holidays: ShowKind(editor, dialog, HolidayKind); return true;
    case Events: ShowKind(editor, dialog, EventKind); return true;
    case Entries: return message.notification() == LBN_DBLCLK && EditSelectedEntry(editor, dialog);
    case Insert: BeginEditing(dialog, A4TODAY(), ""); return true;
    case Delete: DeleteHolidayEvent(editor, dialog); return true;
    case Description: EnableWindow(dialog[IDOK], !GetWindowText(dialog[Description]).empty()); return true;
    case IDOK: StoreEntry(editor, dialog); return true;
    case IDCANCEL: AbandonOrClose(dialog); return true;
    default: return false;
    }
}

bool HolidayEventDlgProc(HolidayEditor& editor, Window dialog, const Message& message) {
    switch (message.id) {
    case WM_INITDIALOG: return InitHolidayEditor(editor, dialog);
    case WM_DRAWITEM: return DrawHolidayEventItem(editor, message.drawItem());
    case WM_VKEYTOITEM: return message.key.code == VK_SPACE && EditSelectedEntry(editor, dialog);
    case WM_COMMAND: return RunHolidayCommand(editor, dialog, message);
    default: return false;
    }
}

} // namespace

bool OpenHolidayEventEditor(Window owner) {
    // Opened here so that it stays open until the dialog has ended.
    const TableView table(EventTable);
    return table && DialogBox(Dialog(), owner, WithState(HolidayEventDlgProc, table)) != 0;
}

} // namespace kv::shell
