/*
 * Runs three modal dialogs: the editor of a whole follow-up item, a smaller one for its note and
 * due date, and the text search. The editors start from a copy of the item, bound to the dialog
 * procedure together with its record number. On OK they read the fields back and save, and they
 * close only if the save succeeds. The search writes no item itself; it hands the text and the
 * caller's notepad to SearchFollowUps.
 */
#include "planner/followup/follow_up_dialogs.h"

#include "resources/follow_up.h"
#include "shell/controls/boxes.h"
#include "shell/controls/date_field.h"
#include "shell/support/text.h"
#include "shell/tools/tools.h"

namespace kv::planner {
namespace {

using namespace FOLLOWUP_EDIT;

// Record 0 stands for an item that is not in the table yet. The item is the state at opening;
// later typing is found in the fields alone.
struct ItemEditor {
    RecordNumber record;
    FollowUpItem item;
};

// Keeps OK disabled while the field is blank. It has to run once at the start and again on the
// field's notifications, or the button falls behind the text.
void RequireText(Window dialog, int editId) {
    EnableWindow(dialog[IDOK], !IsBlank(GetWindowText(dialog[editId])));
}

void FillNotesAndDate(const FollowUpItem& item, Window dialog) {
    PlaceDialogInWorkArea(dialog);
    SetWindowText(dialog[Notes], item.note);
    SetWindowText(dialog[Date], item.dueDate);
    SetDropDownCalendarPlacement(dialog[Date], CalendarPlacement::AboveLeft);
}

bool FillFollowUpEditDialog(const ItemEditor& editor, Window dialog) {
    FillNotesAndDate(editor.item, dialog);
    SetWindowText(dialog[Title], editor.item.title);
    RequireText(dialog, Title);
    // An existing item opens on OK, ready to be confirmed; a new one needs its title first.
    SetFocus(editor.record != 0 ? dialog[IDOK] : dialog[Title]);
    return true;
}

void SaveItem(const ItemEditor& editor, Window dialog) {
    // No field shows the category, so it is carried over from the opened item; left out, the edit
    // would lose the item's tab.
    const FollowUpItem item = {.category = editor.item.category,
                               .title = TrimRight(GetWindowText(dialog[Title])),
                               .note = GetWindowText(dialog[Notes]),
                               .dueDate = GetWindowText(dialog[Date])};
    // Record 0 means that nothing was written, and the dialog stays open with the entries.
    // Otherwise the number becomes the dialog's result and so the answer of
    // OpenFollowUpEditDialog.
    if (const RecordNumber written = SaveFollowUpItem(item, editor.record); written != 0)
        EndDialog(dialog, written);
}

bool FollowUpEditDlgProc(const ItemEditor& editor, Window dialog, const Message& message) {
    if (message.id == WM_INITDIALOG)
        return FillFollowUpEditDialog(editor, dialog);
    if (message.id != WM_COMMAND)
        return false;
    switch (message.command()) {
    case Title: RequireText(dialog, Title); break;
    case IDOK: SaveItem(editor, dialog); break;
    case IDCANCEL: EndDialog(dialog, 0); break;
    default: break;
    }
    return true;
}

bool FollowUpNoteDlgProc(const ItemEditor& editor, Window dialog, const Message& message) {
    if (message.id == WM_INITDIALOG) {
        FillNotesAndDate(editor.item, dialog);
        return true;
    }
    if (message.id != WM_COMMAND)
        return HandleNoteMenu(dialog, message, Notes);
    // The save is part of the condition: if it fails, no branch closes the dialog and the typed
    // note is still there.
    if (message.command() == IDCANCEL)
        EndDialog(dialog, 0);
    else if (message.command() == IDOK &&
             SaveFollowUpNote(editor.record, GetWindowText(dialog[Notes]), GetWindowText(dialog[Date])))
        EndDialog(dialog, 1);
    return true;
}

bool FollowUpSearchDlgProc(Notepad& pad, Window dialog, const Message& message) {
    if (message.id == WM_INITDIALOG) {
        PlaceDialogInWorkArea(dialog);
        RequireText(dialog, FOLLOWSRC::Text);
        return true;
    }
    if (message.id != WM_COMMAND)
        return false;
    switch (message.command()) {
    case FOLLOWSRC::Text: RequireText(dialog, FOLLOWSRC::Text); break;
    case IDOK:
        if (!SearchFollowUps(pad, GetWindowText(dialog[FOLLOWSRC::Text])))
            ShowCaution(dialog, "No Match");
        // The search closes its dialog after a miss as well, once the caution has been shown.
        [[fallthrough]];
    case IDCANCEL: EndDialog(dialog, 0); break;
    default: break;
    }
    return true;
}

} // namespace

RecordNumber OpenFollowUpEditDialog(Window owner, RecordNumber record, int tab) {
    const std::optional<FollowUpItem> item = record != 0 ? LoadFollowUp(record) : NewFollowUpItem(tab);
    // An item that cannot be loaded gives the same answer as Cancel.
    if (!item)
        return 0;
    return DialogBox(Dialog(FollowUpTitleLength), owner,
                     std::bind_front(FollowUpEditDlgProc, ItemEditor{record, *item}));
}

void OpenFollowUpNoteDialog(Window owner, RecordNumber record) {
    if (const std::optional<FollowUpItem> item = LoadFollowUp(record))
        DialogBox(FU_NOTE::Dialog(item->title), owner,
                  std::bind_front(FollowUpNoteDlgProc, ItemEditor{record, *item}));
}

void OpenFollowUpSearchDialog(Window owner, Notepad& pad) {
    // bind_front copies its arguments. Without std::ref the search would change a copy and the
    // caller's notepad would stay as it was.
    DialogBox(FOLLOWSRC::Dialog(), owner, std::bind_front(FollowUpSearchDlgProc, std::ref(pad)));
}

} // namespace kv::planner
