/*
 * Keeps a table of names through a modal dialog, and offers the same names in other dialogs' list
 * boxes below a row for a new entry. In both uses AddNames fills the rows, with each name's record
 * number as the row's data. In the dialog, commands pass through RunNameCommand; additions and
 * deletions go to the table at once, and the text left in the edit becomes EditNameList's answer.
 */
#include "shell/controls/name_list_editor.h"

#include "shell/controls/boxes.h"
#include "shell/controls/layout.h"
#include "shell/controls/ruled_list.h"
#include "shell/data/fields.h"
#include "shell/support/text.h"
#include "shell/tools/tools.h"

namespace kv {
namespace {

using namespace NAME_LIST;

// Data of the row for a new entry, which tells it from the names, whose rows carry record numbers.
constexpr std::int64_t NewEntryItem = -1;

struct NameEditor {
    const NameList& list;
    std::string_view complaintCaption;
    Fields fields;
    std::string lastText;
};

/// Adds the names below the rows that are there, and selects that name, or else the first.
void AddNames(Window listBox, const NameList& list, std::string_view name) {
    // FindName counts within the names only, so the rows already there are added. Below the new
    // entry first is 1, and a name at index 2 is selected in row 3. Without names row 0 is
    // selected.
    const int first = ListCount(listBox);
    const std::vector<ListedName> names = ListNames(list);
    for (const ListedName& each : names)
        ListAdd(listBox, each.name, each.record);
    ListSelect(listBox, names.empty() ? 0 : first + FindName(names, name).value_or(0));
}

void EnableNameButtons(const NameEditor& editor, Window dialog) {
    EnableControls(dialog, {IDOK, Insert}, !GetWindowText(dialog[editor.fields.name]).empty());
}

void OfferSelectedName(const NameEditor& editor, Window dialog) {
    SetWindowText(dialog[editor.fields.name], ListSelectedText(dialog[editor.fields.names]));
    EnableNameButtons(editor, dialog);
    FocusAndSelect(dialog[editor.fields.name]);
}

void ShowNames(const NameEditor& editor, Window dialog, std::string_view name) {
    ListClear(dialog[editor.fields.names]);
    AddNames(dialog[editor.fields.names], editor.list, name);
    OfferSelectedName(editor, dialog);
}

void InsertName(const NameEditor& editor, Window dialog) {
    const std::string name = GetWindowText(dialog[editor.fields.name]);
    // When the name is not added, the row that already has it is selected, or none if there is no
    // such row. The typed text stays for the user to correct.
    if (AddName(editor.list, name)) {
        ShowNames(editor, dialog, name);
        return;
    }
    ListSelect(dialog[editor.fields.names], FindName(ListNames(editor.list), name).value_or(NoRow));
    FocusAndSelect(dialog[editor.fields.name]);
}

void DeleteName(const NameEditor& editor, Window dialog) {
    const Window names = dialog[editor.fields.names];
    const std::optional<RecordNumber> record = SelectedItem(names);
    if (!record) {
        ShowMessageBox(dialog, "No selection for delete", editor.complaintCaption);
        SetFocus(names);
        return;
    }
    // The order matters: a permanent name is never asked about, and the row goes only once its
    // record has been deleted.
    if (!IsPermanentName(editor.list, ListSelectedText(names)) && ConfirmDelete(dialog) &&
        DeleteRecord(TableView(editor.list.table), *record)) {
        // Read before the removal, after which the next name stands in this row. SelectNearestItem
        // falls back to the new last row when the bottom one was removed.
        const int row = ListSelection(names);
        ListRemove(names, row);
        SelectNearestItem(names, row);
    }
    OfferSelectedName(editor, dialog);
}

bool RunNameCommand(NameEditor& editor, Window dialog, const Message& message) {
    const int command = message.command();
    if (command == editor.fields.name) {
        EnableNameButtons(editor, dialog);
    } else if (command == editor.fields.names) {
        // Copies the name without OfferSelectedName, which would pull the focus into the edit and
        // stop the user from moving on through the list with the arrow keys.
        if (message.notification() == LBN_SELCHANGE || message.notification() == LBN_DBLCLK)
            SetWindowText(dialog[editor.fields.name], ListSelectedText(dialog[editor.fields.names]));
    } else if (command == Insert) {
        InsertName(editor, dialog);
    } else if (command == Delete) {
        DeleteName(editor, dialog);
    } else if (command == IDOK || command == IDCANCEL) {
        // IDCANCEL ends the dialog just as IDOK does: the text is kept either way, and changes
        // already made to the table are not undone.
        editor.lastText = TrimRight(GetWindowText(dialog[editor.fields.name]));
        EndDialog(dialog, 1);
    }
    return true;
}

bool NameListDlgProc(NameEditor& editor, Window dialog, const Message& message) {
    switch (message.id) {
    case WM_INITDIALOG:
        PlaceDialogInWorkArea(dialog);
        ShowNames(editor, dialog, "");
        return true;
    case WM_COMMAND: return RunNameCommand(editor, dialog, message);
    default: return false;
    }
}

} // namespace

std::string EditNameList(Window owner, const NameList& list, std::string_view caption,
                         std::string_view complaintCaption, Fields fields) {
    // While the table is open nobody can pack it, so the rows' record numbers hold.
    const TableView table(list.table);
    NameEditor editor{list, complaintCaption, fields};
    // The procedure holds the editor by reference, which works because DialogBox returns only
    // after the dialog has ended; by then lastText is filled.
    DialogBox(Dialog(std::string(caption), list.nameLength, fields), owner,
              std::bind_front(NameListDlgProc, std::ref(editor)));
    return editor.lastText;
}

void FillNameChoices(Window listBox, const NameList& list, std::string_view name) {
    ListClear(listBox);
    ListAdd(listBox, list.newEntry, NewEntryItem);
    AddNames(listBox, list, name);
}

std::string ChosenName(Window listBox) {
    // Decided by the row's data, so a name that happens to read like the new entry is still
    // returned as a name.
    return ListSelectedData(listBox) == NewEntryItem ? "" : ListSelectedText(listBox);
}

bool AsksForNewName(Window listBox, const Message& message) {
    const bool doubleClick = message.id == WM_COMMAND && message.notification() == LBN_DBLCLK;
    const bool space = message.id == WM_VKEYTOITEM && message.key.code == VK_SPACE;
    return (doubleClick || space) && message.command() == GetControlId(listBox) &&
           ListSelectedData(listBox) == NewEntryItem;
}

} // namespace kv
