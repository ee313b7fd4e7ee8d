#include "shell/controls/boxes.h"

#include "shell/data/fields.h"
#include "shell/support/text.h"
#include "shell/tools/tools.h"

namespace kv {
namespace {

enum NoteCommand { CMD_NOTE_CUT = 1035, CMD_NOTE_COPY, CMD_NOTE_PASTE };

bool BoxDlgProc(Window dialog, const Message& message) {
    if (message.id == WM_INITDIALOG)
        CenterDialogInWorkArea(dialog);
    else if (message.id == WM_COMMAND)
        EndDialog(dialog, message.command() == IDOK ? 1 : 0);
    else
        return false;
    return true;
}

void UpdateEditMenuItems(Window dialog, Window edit) {
    SetSystemMenuItems(
        dialog, {{.text = "Cu&t\tDel", .command = CMD_NOTE_CUT, .greyed = !HasSelectedText(edit)},
                 {.text = "C&opy\tCtrl+Ins", .command = CMD_NOTE_COPY, .greyed = !HasSelectedText(edit)},
                 {.text = "&Paste\tShift+Ins", .command = CMD_NOTE_PASTE, .greyed = !ClipboardHasText()}});
}

/// What the note editor and the one-line editor have in common.
struct TextEditor {
    int editId;
    std::string_view caption;
    std::string_view text;
    const StoreText& store;
};

bool TextEditorDlgProc(const TextEditor& editor, Window dialog, const Message& message) {
    if (message.id == WM_INITDIALOG) {
        SetWindowText(dialog, TrimRight(editor.caption));
        SetWindowText(dialog[editor.editId], editor.text);
        PlaceDialogInWorkArea(dialog);
        return true;
    }
    if (message.id != WM_COMMAND)
        return false;
    if (message.command() == IDCANCEL)
        EndDialog(dialog, 0);
    else if (message.command() == IDOK && editor.store(GetWindowText(dialog[editor.editId])))
        EndDialog(dialog, 1);
    return true;
}

} // namespace

bool ShowMessageBox(Window owner, std::string_view text, std::string_view caption, BoxButtons buttons) {
    const bool asks = buttons == BoxButtons::OkCancel;
    const char* symbol = asks ? "question" : ContainsNoCase(caption, "error") ? "stop" : "caution";
    return DialogBox(KVMSG::Dialog(caption, text, symbol, asks), owner, BoxDlgProc) != 0;
}

void ShowCaution(Window owner, std::string_view text) {
    ShowMessageBox(owner, text, "Caution");
}

void ShowError(Window owner, std::string_view text) {
    ShowMessageBox(owner, text, "Error");
}

void ShowChangedElsewhere(Window owner) {
    ShowCaution(owner, "Another user has changed this entry meanwhile. It is shown as it is now.");
}

bool ConfirmDelete(Window owner) {
    return DialogBox(KVDEL::Dialog(), owner, BoxDlgProc) != 0;
}

bool HandleNoteMenu(Window dialog, const Message& message, int editId) {
    if (message.id == WM_INITMENUPOPUP) {
        UpdateEditMenuItems(dialog, dialog[editId]);
        return true;
    }
    if (message.id != WM_SYSCOMMAND)
        return false;
    const int command = message.command();
    SendMessage(dialog[editId], {command == CMD_NOTE_CUT    ? WM_CUT
                                 : command == CMD_NOTE_COPY ? WM_COPY
                                                            : WM_PASTE});
    return true;
}

bool EditNoteDialog(Window owner, std::string_view title, std::string_view note, const StoreText& store) {
    const TextEditor editor{KVNOTE::Note, title, note, store};
    return DialogBox(KVNOTE::Dialog(), owner, [&](Window dialog, const Message& message) {
               return HandleNoteMenu(dialog, message, KVNOTE::Note) ||
                      TextEditorDlgProc(editor, dialog, message);
           }) != 0;
}

bool EditRecordNote(Window owner, std::string_view title, const TableHandle& table, RecordNumber record,
                    int field) {
    return GoToLiveRecord(table, record) &&
           EditNoteDialog(owner, title, FieldText(table[field]),
                          [&](const std::string& note) { return StoreNote(table, record, field, note); });
}

bool EditStringDialog(Window owner, std::string_view caption, std::string_view text, const StoreText& store) {
    const std::string trimmed = TrimRight(text);
    const TextEditor editor{APPEDITSTRING::Text, caption, trimmed, store};
    return DialogBox(APPEDITSTRING::Dialog(), owner, [&](Window dialog, const Message& message) {
               if (message.id == WM_INITDIALOG) {
                   const Window edit = dialog[APPEDITSTRING::Text];
                   ShowWindow(dialog[APPEDITSTRING::Frame], false);
                   MoveWindow(
                       edit, GetWindowRect(dialog[APPEDITSTRING::Frame]).centred(GetWindowRect(edit).size()));
               }
               return TextEditorDlgProc(editor, dialog, message);
           }) != 0;
}

} // namespace kv
