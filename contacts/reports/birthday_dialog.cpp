/*
 * Shows a modal dialog with two lists, one of birthdays and one of anniversaries, and prints the
 * same entries on request. The BirthdayList is built before the dialog opens and bound by value
 * into the dialog procedure, so filling, drawing and printing work from one snapshot. A header row
 * carries HeaderItem as its data and a person's row the index of its entry, which drawing uses to
 * find the book.
 */
#include "contacts/reports/birthday_dialog.h"

#include "contacts/reports/birthday_reports.h"
#include "resources/printing.h"
#include "shell/controls/ruled_list.h"
#include "shell/tools/tools.h"

namespace kv::contacts {
namespace {

using namespace ADDRBDAY;

/// Any other row has the place of its entry as its data.
constexpr std::int64_t HeaderItem = -1;

// Entries of one date must stand together, because a header goes in whenever the date changes.
// Dates of today, today and tomorrow give rows with the data -1, 0, 1, -1, 2: place counts entries
// and not rows, so it stays a valid index into birthdays.of(occasion).
void FillList(Window list, const BirthdayList& birthdays, Occasion occasion, std::string_view todayHeader,
              std::string_view tomorrowHeader) {
    std::string day;
    std::int64_t place = 0;
    for (const BirthdayEntry& entry : birthdays.of(occasion)) {
        if (entry.date != day)
            ListAdd(list, entry.date == birthdays.today ? todayHeader : tomorrowHeader, HeaderItem);
        day = entry.date;
        ListAdd(list, entry.who, place++);
    }
    PadListWithBlankRows(list);
    ListSelect(list, 0);
}

void FillBirthdayDialogLists(const BirthdayList& list, Window dialog) {
    FillList(dialog[Birthdays], list, Birthday, "TODAY'S BIRTHDAYS", "TOMORROW'S BIRTHDAYS");
    FillList(dialog[Anniversaries], list, Anniversary, "TODAY'S ANNIVERSARIES", "TOMORROW'S ANNIVESARIES");
}

bool InitBirthdayList(const BirthdayList& list, Window dialog) {
    // A little left of the middle, by a share that takes in where the work area lies on the screen.
    const Rect area = ClientToScreen(MainWindow, WorkArea());
    const Size size = GetWindowRect(dialog).size();
    // With a work area from 0 to 1024 and a dialog 400 wide, x is 623 * 10 / 23 = 270, where the
    // exact middle would be 312.
    MoveWindowTo(
        dialog, {(area.x + area.width - 1 - size.width) * 10 / 23, (area.y + area.height - size.height) / 2});

    FillBirthdayDialogLists(list, dialog);
    return true;
}

/// A header, or a person with the book at the right.
void DrawBirthdayRow(const BirthdayList& list, DrawItem& item, Colour ink) {
    constexpr int Inset = 4;
    // Measured before a header switches the canvas to the bold font, so names and headers share
    // one column width.
    const int bookColumn = item.rect.width - item.canvas.textWidth("WWWWW");
    if (item.data == HeaderItem)
        item.canvas.setFont(BoldDialogFont);
    else
        DrawRowText(item, bookColumn, item.rect.width - bookColumn,
                    list.of(item.listId == Birthdays ? Birthday : Anniversary).at(item.data).book, ink);
    DrawRowText(item, Inset, bookColumn - 2 * Inset, item.text, ink);
}

bool DrawBirthdayItem(const BirthdayList& list, DrawItem item) {
    if (const std::optional<Colour> ink = DrawRuledRow(item, PickListColours))
        DrawBirthdayRow(list, item, *ink);
    return true;
}

// Printing leaves the dialog open and returns the focus to the birthdays.
bool RunBirthdayCommand(const BirthdayList& list, Window dialog, int command) {
    switch (command) {
    case Print:
        PrintBirthdayList(dialog, list);
        SetFocus(dialog[Birthdays]);
        return true;
    case Close:
    case IDCANCEL: EndDialog(dialog, 0); return true;
    default: return false;
    }
}

bool BirthdayListDlgProc(const BirthdayList& list, Window dialog, const Message& message) {
    switch (message.id) {
    case WM_INITDIALOG: return InitBirthdayList(list, dialog);
    case WM_DRAWITEM: return DrawBirthdayItem(list, message.drawItem());
    case WM_COMMAND: return RunBirthdayCommand(list, dialog, message.command());
    default: return false;
    }
}

} // namespace

void OpenBirthdayListDialog(Window owner) {
    const WaitCursor hourglass;
    const std::optional<BirthdayList> list = BuildBirthdayList();
    if (list && !(list->birthdays.empty() && list->anniversaries.empty()))
        DialogBox(Dialog(), owner, std::bind_front(BirthdayListDlgProc, *list));
}

} // namespace kv::contacts
