/*
 * Runs the follow-up dialog: a button, key or double click becomes a command, which works on the
 * Notepad held by the page control. Most commands end in ReloadPage, which reads the page from the
 * table again, repaints it, sets the buttons and returns the focus. A watch on the table triggers
 * the same reading when the items change, but leaves the focus alone. Mode, cursor and marks are
 * kept in the Notepad, not here.
 */
#include "planner/followup/follow_up_tool.h"

#include "contacts/reports/list_formats.h"
#include "contacts/reports/list_reports.h"
#include "planner/followup/follow_up_dialogs.h"
#include "planner/followup/notepad_page.h"
#include "planner/followup/notepad_sheet.h"
#include "resources/follow_up.h"
#include "shell/controls/boxes.h"
#include "shell/controls/layout.h"
#include "shell/controls/list_watch.h"
#include "shell/data/catalogue.h"
#include "shell/data/fields.h"
#include "shell/tools/tools.h"

#include <algorithm>
#include <tuple>

namespace kv::planner {
namespace {

using namespace FOLLOWUP_TOOL;

// One per open dialog. The table view stays open for deleting, while the watch is empty until
// WM_INITDIALOG, as it needs the dialog's window.
struct FollowUpTool {
    TableView items{FollowUpTable};
    std::optional<ListWatch> watch;
};

// Derives the buttons from mode and line count, so it must run after whatever changes either. In
// search mode with three lines, for example, Note and Print are enabled, but Insert, Delete and
// Select are not.
void EnableFollowUpButtons(Window dialog) {
    const Notepad& pad = NotepadOf(dialog[Page]);
    const bool normal = pad.mode == FollowUpMode::Normal;
    const bool selecting = pad.mode == FollowUpMode::Select;
    const bool searching = pad.mode == FollowUpMode::Search;
    const bool anyItem = pad.lineCount() > 0;
    EnableWindow(dialog[Insert], normal);
    EnableControls(dialog, {Delete, Select, Search}, normal && anyItem);
    EnableWindow(dialog[Note], anyItem);
    // During a selection the marks decide, not the lines: without a mark there is nothing to
    // print.
    EnableWindow(dialog[Print], selecting ? !pad.marks.empty() : anyItem);
    ShowWindow(dialog[Select], !selecting);
    ShowWindow(dialog[Unselect], selecting);
    ShowWindow(dialog[Search], !searching);
    ShowWindow(dialog[Unsearch], searching);
}

/// A dialog of the tool may still be up: the keyboard stays where it is.
void ReadPageAgain(Window dialog) {
    // Filling comes first, because the buttons depend on the new line count.
    FillFollowUpPage(NotepadOf(dialog[Page]));
    InvalidateWindow(dialog[Page]);
    EnableFollowUpButtons(dialog);
}

bool ReloadPage(Window dialog) {
    ReadPageAgain(dialog);
    SetFocus(dialog[Page]);
    return true;
}

bool InitFollowUpDialog(FollowUpTool& tool, Window dialog) {
    constexpr int Top = 15;
    constexpr int Gap = 5;
    // Controls in one pair of braces share a place in the row; EnableFollowUpButtons shows one of
    // them at a time.
    const int buttonTop =
        PlaceButtonRow(dialog, {{Insert}, {Delete}, {Select, Unselect}, {Search, Unsearch}, {Note}, {Print}});
    const Rect room = Rect::fromEdges(0, Top, GetClientRect(dialog).width, buttonTop - Gap);
    // The move sends the page WM_SIZE, which sets its lines per page, so the number is known when
    // ReloadPage fills it.
    MoveWindow(dialog[Page], room.centred({NotepadWidth(), room.height}));
    AddDeletedBlankIfEmpty(tool.items);
    NotepadOf(dialog[Page]).filter.category = FirstFollowUpTab();
    AcceleratorWindow = dialog;
    // The callback runs long after this function has returned, so it holds the window by value.
    tool.watch.emplace(dialog, WatchTables({FollowUpTable.name}), [dialog] { ReadPageAgain(dialog); });
    return ReloadPage(dialog);
}

void InsertFollowUp(Window dialog, Notepad& pad) {
    // After Cancel the record is 0 and the cursor stays where it was.
    if (const RecordNumber record = OpenFollowUpEditDialog(dialog, 0, pad.tab()); record != 0)
        LocateNewFollowUp(pad, record);
}

void ModifyFollowUp(Window dialog, Notepad& pad) {
    // On an empty page the cursor has no record. Its 0 would make the editor open for a new item.
    if (pad.cursorRecord() == 0)
        return;
    OpenFollowUpEditDialog(dialog, pad.cursorRecord(), pad.tab());
    // During a selection this takes back what the first click of the two did.
    ToggleFollowUpMark(pad);
}

void DeleteFollowUp(const FollowUpTool& tool, Window dialog, RecordNumber record) {
    // The key 'D' arrives here without the button, so the button's state is asked to keep deletion
    // to normal mode. The result can be ignored, as the reload shows what the table then holds.
    if (IsWindowEnabled(dialog[Delete]) && ConfirmDelete(dialog))
        std::ignore = DeleteRecord(tool.items, record);
}

void PrintNotepad(Window dialog, const Notepad& pad) {
    // Select and search mode print by the notepad's filter in a format to choose. Normal mode
    // prints the cursor's item alone, by marking it just for this one print.
    if (pad.mode != FollowUpMode::Normal) {
        contacts::ChoosePrintFormat(dialog, pad.filter);
    } else if (SetFollowUpPrintMark(pad.cursorRecord())) {
        contacts::PrintFollowUps(dialog, pad.filter, false);
        ClearFollowUpMarks();
    }
}

bool RunFollowUpCommand(const FollowUpTool& tool, Window dialog, const Message& message) {
    Notepad& pad = NotepadOf(dialog[Page]);
    const bool doubleClick = message.command() == Page && message.notification() == LBN_DBLCLK;
    // A double click is treated as Enter, so both open the editor.
    switch (doubleClick ? KEY_ENTER : message.command()) {
    // The page has already updated itself when it reports a change; only the buttons have to
    // follow.
    case Page: EnableFollowUpButtons(dialog); return true;
    case KEY_ENTER: ModifyFollowUp(dialog, pad); break;
    case Insert: InsertFollowUp(dialog, pad); break;
    case 'D':
    case Delete: DeleteFollowUp(tool, dialog, pad.cursorRecord()); break;
    case 'S':
    case Select:
        if (IsWindowEnabled(dialog[Select]))
            StartFollowUpSelection(pad);
        break;
    case Search: OpenFollowUpSearchDialog(dialog, pad); break;
    case Unselect:
    case Unsearch: ReturnToNormalMode(pad); break;
    case Note: OpenFollowUpNoteDialog(dialog, pad.cursorRecord()); break;
    case Print: PrintNotepad(dialog, pad); break;
    default: return false;
    }
    return ReloadPage(dialog);
}

bool FollowUpDlgProc(FollowUpTool& tool, Window dialog, const Message& message) {
    // The watch sees messages first, but not before WM_INITDIALOG has created it.
    if (tool.watch && tool.watch->handle(message))
        return true;
    switch (message.id) {
    case WM_INITDIALOG: return InitFollowUpDialog(tool, dialog);
    case WM_COMMAND: return RunFollowUpCommand(tool, dialog, message);
    // Closing ends a selection or search. The page can still be reached, since child windows are
    // destroyed after their parent's WM_DESTROY.
    case WM_DESTROY: ReturnToNormalMode(NotepadOf(dialog[Page])); return true;
    default: return false;
    }
}

} // namespace

void OpenFollowUp() {
    // This view tests whether the table opens; without it no dialog appears. The tool opens a view
    // of its own.
    if (const TableView items(FollowUpTable); items)
        CreateToolDialog(CMD_FOLLOW_UP, Dialog(), WithState(FollowUpDlgProc));
}

} // namespace kv::planner
