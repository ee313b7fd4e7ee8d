#include "contacts/dialer/dial_list.h"

#include "contacts/model/dial_lists.h"
#include "resources/dialer.h"
#include "shell/controls/boxes.h"
#include "shell/controls/ruled_list.h"
#include "shell/data/fields.h"
#include "shell/data/filters.h"
#include "shell/support/text.h"
#include "shell/tools/tools.h"

namespace kv::contacts {
namespace {

constexpr int RowHeight = SystemFont.height + 1;
constexpr Font RowFont{.height = RowHeight - 4, .width = 5};
constexpr RuledColours RowColours{colour::Navy, colour::White, colour::Navy, colour::Navy, colour::White};

struct EntryList {
    TableView table;
    bool holdsCodes = false;
};

// ---- One entry

DialListEntry EnteredEntry(Window dialog) {
    return {TrimRight(GetWindowText(dialog[DIALADD::Name])),
            TrimRight(GetWindowText(dialog[DIALADD::Number]))};
}

void UpdateEntryButton(Window dialog) {
    const DialListEntry entry = EnteredEntry(dialog);
    EnableWindow(dialog[IDOK], !entry.name.empty() && !entry.number.empty());
}

bool InitDialEntry(Window dialog, const DialListEntry& entry) {
    SetWindowText(dialog[DIALADD::Name], entry.name);
    SetWindowText(dialog[DIALADD::Number], entry.number);
    UpdateEntryButton(dialog);
    PlaceDialogInWorkArea(dialog);
    FocusAndSelect(dialog[DIALADD::Name]);
    return true;
}

bool RunDialEntryCommand(const TableHandle& table, RecordNumber record, Window dialog, int command) {
    switch (command) {
    case IDOK:
        if (const RecordNumber saved = SaveDialListEntry(table, record, EnteredEntry(dialog)))
            EndDialog(dialog, saved);
        break;
    case IDCANCEL: EndDialog(dialog, 0); break;
    default: UpdateEntryButton(dialog);
    }
    return true;
}

bool DialEntryDlgProc(const TableHandle& table, RecordNumber record, Window dialog, const Message& message) {
    switch (message.id) {
    case WM_INITDIALOG:
        return InitDialEntry(dialog, record != 0 ? ReadDialListEntry(table, record) : DialListEntry());
    case WM_COMMAND: return RunDialEntryCommand(table, record, dialog, message.command());
    default: return false;
    }
}

/// Record 0 is a new entry. Answers the record that was written, or 0.
RecordNumber OpenDialEntryDialog(Window owner, const EntryList& entries, RecordNumber record) {
    return DialogBox(DIALADD::Dialog(entries.holdsCodes), owner, [&](Window dialog, const Message& message) {
        return DialEntryDlgProc(entries.table, record, dialog, message);
    });
}

// ---- The list

void FillDialList(const EntryList& entries, Window list) {
    const WaitCursor hourglass;
    ListClear(list);
    for (const RecordNumber record : entries.table)
        ListAdd(list, FieldText(entries.table[PHONDIAL::Name]), record);
    PadListWithBlankRows(list);
    SetFocus(list);
}

bool InitDialList(const EntryList& entries, Window dialog) {
    const Window list = dialog[DIALLIST::List];
    PlaceDialogInWorkArea(dialog);
    ListSetRowHeight(list, RowHeight);
    FillDialList(entries, list);
    ListSelect(list, 0);
    return true;
}

/// The name, and the number at the right end.
void DrawDialListRow(const EntryList& entries, const DrawItem& item, Colour ink) {
    constexpr int Inset = 2;
    const DialListEntry entry = ReadDialListEntry(entries.table, static_cast<RecordNumber>(item.data));
    const int numberWidth = item.canvas.textWidth("WW1234567890");
    const int numberLeft = item.rect.width - numberWidth - Inset;
    DrawRowText(item, Inset, numberLeft - 2 * Inset, entry.name, ink);
    DrawRowText(item, numberLeft, numberWidth, entry.number, ink);
}

bool DrawDialListItem(const EntryList& entries, DrawItem item) {
    item.canvas.setFont(RowFont);
    if (const std::optional<Colour> ink = DrawRuledRow(item, RowColours))
        DrawDialListRow(entries, item, *ink);
    return true;
}

void EditDialListEntry(const EntryList& entries, Window dialog, RecordNumber record) {
    if (const RecordNumber saved = OpenDialEntryDialog(dialog, entries, record)) {
        FillDialList(entries, dialog[DIALLIST::List]);
        SelectItem(dialog[DIALLIST::List], saved);
    }
}

void DeleteDialListEntry(const EntryList& entries, Window dialog) {
    const Window list = dialog[DIALLIST::List];
    const int row = ListSelection(list);
    const std::optional<RecordNumber> record = SelectedItem(list);
    if (row == NoRow) {
        ShowMessageBox(dialog, "No selection for delete", "Dial");
    } else if (record && ConfirmDelete(dialog) && DeleteRecord(entries.table, *record)) {
        FillDialList(entries, list);
        SelectNearestItem(list, row);
    }
}

bool RunDialListCommand(const EntryList& entries, Window dialog, const Message& message) {
    const RecordNumber selected = SelectedItem(dialog[DIALLIST::List]).value_or(0);
    switch (message.command()) {
    case DIALLIST::Insert: EditDialListEntry(entries, dialog, 0); break;
    case DIALLIST::Delete: DeleteDialListEntry(entries, dialog); break;
    case DIALLIST::List:
        if (message.notification() == LBN_DBLCLK && selected != 0)
            EditDialListEntry(entries, dialog, selected);
        break;
    // There is no way out but OK, which takes nothing from an empty row.
    case IDOK: EndDialog(dialog, selected); break;
    default: break;
    }
    return true;
}

bool DialListDlgProc(const EntryList& entries, Window dialog, const Message& message) {
    switch (message.id) {
    case WM_INITDIALOG: return InitDialList(entries, dialog);
    case WM_DRAWITEM: return DrawDialListItem(entries, message.drawItem());
    case WM_COMMAND: return RunDialListCommand(entries, dialog, message);
    default: return false;
    }
}

} // namespace

DialListEntry OpenDialList(Window owner, DialList kind) {
    const EntryList entries{TableView(DialCodeTable(kind), DIALFILTERFUNC),
                            kind == DialList::LongDistanceCodes};
    if (!entries.table)
        return {};
    const RecordNumber chosen =
        DialogBox(DIALLIST::Dialog(entries.holdsCodes), owner, [&](Window dialog, const Message& message) {
            return DialListDlgProc(entries, dialog, message);
        });
    return chosen != 0 ? ReadDialListEntry(entries.table, chosen) : DialListEntry();
}

} // namespace kv::contacts
