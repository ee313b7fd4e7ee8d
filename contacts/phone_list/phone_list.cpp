/*
 * Shows the calls in an owner-drawn list and runs the commands on them: adding, changing,
 * deleting, dialing, notes and printing. The rows hold record numbers, and the text is read from
 * the table again when a row is drawn. PhoneListFilterDate decides between all calls and those of
 * one date; the view filters by it, and the buttons follow it. Commands that change which calls
 * are listed go through FillPhoneList, which rebuilds the rows, the selection and the buttons
 * together. Changes from elsewhere arrive through the table watch or through RefreshPhoneList.
 */
#include "contacts/phone_list/phone_list.h"

#include "contacts/dialer/dialer.h"
#include "contacts/model/calls.h"
#include "contacts/phone_list/call_details.h"
#include "contacts/phone_list/call_dial.h"
#include "contacts/phone_list/phone_directory.h"
#include "contacts/phone_list/phone_page.h"
#include "contacts/reports/list_formats.h"
#include "resources/phone_list.h"
#include "shell/controls/boxes.h"
#include "shell/controls/layout.h"
#include "shell/controls/list_watch.h"
#include "shell/controls/ruled_list.h"
#include "shell/data/catalogue.h"
#include "shell/data/fields.h"
#include "shell/data/filters.h"
#include "shell/tools/tools.h"

namespace kv::contacts {

using namespace MTELE;

namespace {

constexpr MessageId WM_CALLS_CHANGED = WM_USER + 20;

Window PhoneListDialog;

// The view is given the address of PhoneListFilterDate, so a new date needs no new view, just
// another filling of the list. The watch is optional because it needs the dialog's window, which
// the state does not have until WM_INITDIALOG.
struct PhoneList {
    TableView calls{PhoneListTable, TELEFILTERFUNC, &PhoneListFilterDate};
    bool todayHasCalls = false;
    std::string rememberedAddressBook;
    std::optional<ListWatch> watch;
};

bool ShowsOnlyToday() {
    return !PhoneListFilterDate.empty();
}

bool IsOpenCall(const PhoneList& tool, RecordNumber record) {
    // D4GO comes first because IsCallDone takes no record number and tests the record that the
    // view stands on.
    return D4GO(tool.calls, record) == R4SUCCESS && !IsCallDone(tool.calls);
}

void UpdatePhoneButtons(const PhoneList& tool, Window dialog) {
    const std::optional<RecordNumber> call = SelectedItem(dialog[List]);
    const bool showsAll = !ShowsOnlyToday();
    EnableControls(dialog, {Insert, Lookup}, showsAll);
    EnableWindow(dialog[Delete], showsAll && call);
    EnableWindow(dialog[ToCall], showsAll && tool.todayHasCalls);
    EnableWindow(dialog[Call], !showsAll);
    EnableWindow(dialog[Phone], call && IsOpenCall(tool, *call));
    EnableWindow(dialog[Note], call.has_value());
    // These two buttons share one place in the button row, so exactly one is shown: ToCall while
    // all calls are listed, Call while a date filters them.
    ShowWindow(dialog[ToCall], showsAll);
    ShowWindow(dialog[Call], !showsAll);
}

/// Selects the call of that record, or else the first.
void FillPhoneList(PhoneList& tool, Window dialog, RecordNumber selected) {
    const WaitCursor hourglass;
    const Window list = dialog[List];
    // Taken before the list is cleared, and set again once the rows are back, so that a refill
    // does not scroll the page.
    const int topRow = ListTopRow(list);
    tool.todayHasCalls = HasCallsOn(A4TODAY());
    ListClear(list);
    for (const RecordNumber call : tool.calls)
        ListAdd(list, FieldText(tool.calls[PHONLIST::Tstr]), call);
    PadListWithBlankRows(list);
    ListSetTopRow(list, topRow);
    SelectItem(list, selected);
    UpdatePhoneButtons(tool, dialog);
}

bool RefillPhoneList(PhoneList& tool, Window dialog) {
    // Record 0 stands for no call, which makes FillPhoneList select the first one.
    FillPhoneList(tool, dialog, SelectedItem(dialog[List]).value_or(0));
    return true;
}

/// Another program has taken away a call that the list showed. The selection stays on its call, or in its
/// row.
void ReadCallsAgain(PhoneList& tool, Window dialog) {
    // Both are noted before the refill, which replaces the rows and their selection.
    const std::optional<RecordNumber> selected = SelectedItem(dialog[List]);
    const int row = ListSelection(dialog[List]);
    FillPhoneList(tool, dialog, 0);
    SelectItemOrRow(dialog[List], selected, row);
    // FillPhoneList set the buttons for the first call, and the selection may have moved since.
    UpdatePhoneButtons(tool, dialog);
}

/// The call of the selected row, unless another program has taken it away.
std::optional<RecordNumber> SelectedCall(const PhoneList& tool, Window dialog) {
    const std::optional<RecordNumber> record = SelectedItem(dialog[List]);
    return record && GoToLiveRecord(tool.calls, *record) ? record : std::nullopt;
}

bool InitPhoneList(PhoneList& tool, Window dialog) {
    PhoneListDialog = AcceleratorWindow = dialog;
    // The callback keeps a reference to the state that also owns the watch, so the state must stay
    // where it is while the dialog lives.
    tool.watch.emplace(dialog, WatchTables({PhoneListTable.name}),
                       [&tool, dialog] { ReadCallsAgain(tool, dialog); });
    LayOutPhoneList(dialog);
    FillPhoneList(tool, dialog, 0);
    SetFocus(dialog[List]);
    return true;
}

/// Without any selection it gives the caution, and answers false.
bool RequireSelection(Window dialog, std::string_view caution) {
    // This looks at the row alone. Callers that need a record test for one themselves.
    if (ListSelection(dialog[List]) == NoRow)
        ShowCaution(dialog, caution);
    return ListSelection(dialog[List]) != NoRow;
}

/// Record 0 adds a call that starts as `call`.
void EditCall(PhoneList& tool, Window dialog, RecordNumber record, const PhoneRecord& call) {
    // A result of 0 means that no call was saved, and the list stays as it is.
    if (const RecordNumber saved = OpenCallDetailsDialog(dialog, tool.calls, record, call))
        FillPhoneList(tool, dialog, saved);
}

void InsertPhoneCall(PhoneList& tool, Window dialog, PhoneRecord call) {
    call.date = A4TODAY();
    EditCall(tool, dialog, 0, call);
}

void LookUpPhoneCall(PhoneList& tool, Window dialog) {
    if (const std::optional<PhoneRecord> call = OpenPhoneDirectory(dialog, tool.rememberedAddressBook))
        InsertPhoneCall(tool, dialog, *call);
}

void ChangePhoneCall(PhoneList& tool, Window dialog) {
    // While a date filters the list, calls cannot be changed, just as Insert, Lookup and Delete
    // are disabled then. Enter and a double click do not go through those buttons, so the test is
    // needed here.
    if (ShowsOnlyToday())
        return;
    const std::optional<RecordNumber> record = SelectedCall(tool, dialog);
    if (!record)
        return;
    if (const std::optional<PhoneRecord> call = ReadPhoneRecord(tool.calls, *record))
        EditCall(tool, dialog, *record, *call);
}

void DeletePhoneCall(PhoneList& tool, Window dialog) {
    const int row = ListSelection(dialog[List]);
    const std::optional<RecordNumber> record = SelectedItem(dialog[List]);
    if (!RequireSelection(dialog, "No selection for delete") || !record)
        return;
    // The view must stand on the live record before IsCallDone reads it. A call that is done is
    // deleted without asking; an open one needs the user's consent first.
    if (!GoToLiveRecord(tool.calls, *record) || !(IsCallDone(tool.calls) || ConfirmDelete(dialog)) ||
        !DeleteCall(tool.calls, *record))
        return;
    // FillPhoneList ends with the first call selected, so the scroll position is set once more
    // before the row nearest to the deleted one is selected.
    const int topRow = ListTopRow(dialog[List]);
    FillPhoneList(tool, dialog, 0);
    ListSetTopRow(dialog[List], topRow);
    SelectNearestItem(dialog[List], row);
}

/// An empty date shows all calls.
void ShowCallsOf(PhoneList& tool, Window dialog, const std::string& date) {
    // A date without calls leaves the filter as it was, so the user never switches to an empty
    // page this way.
    if (date.empty() || HasCallsOn(date))
        PhoneListFilterDate = date;
    RefillPhoneList(tool, dialog);
}

void DialPhoneCall(const PhoneList& tool, Window dialog) {
    if (!RequireSelection(dialog, "No selection for Display"))
        return;
    if (const std::optional<RecordNumber> record = SelectedCall(tool, dialog))
        OpenCallDialDialog(dialog, tool.calls, *record);
}

void EditCallNote(const PhoneList& tool, Window dialog) {
    if (const std::optional<RecordNumber> record = SelectedItem(dialog[List]))
        EditRecordNote(dialog, ListSelectedText(dialog[List]), tool.calls, *record, PHONLIST::Tnote);
}

bool RunPhoneListCommand(PhoneList& tool, Window dialog, int command) {
    switch (command) {
    case Insert: InsertPhoneCall(tool, dialog, {}); break;
    case KEY_ENTER: ChangePhoneCall(tool, dialog); break;
    case Delete: DeletePhoneCall(tool, dialog); break;
    case ToCall: ShowCallsOf(tool, dialog, A4TODAY()); break;
    case Call: ShowCallsOf(tool, dialog, ""); break;
    case Lookup: LookUpPhoneCall(tool, dialog); break;
    case Phone: DialPhoneCall(tool, dialog); break;
    case Note: EditCallNote(tool, dialog); break;
    case Print: ChoosePrintFormat(dialog); break;
    case Dialer:
    case KEY_ALT_A:
        if (RequireSelection(dialog, "No selection for Display"))
            OpenDialer(dialog);
        break;
    default: return false;
    }
    UpdatePhoneButtons(tool, dialog);
    // Rows are drawn from the table, so repainting is enough to strike out a call that the dial
    // dialog has just marked as done.
    InvalidateWindow(dialog[List]);
    SetFocus(dialog[List]);
    return true;
}

bool HandleListNotification(PhoneList& tool, Window dialog, Notification notification) {
    if (notification == LBN_SELCHANGE)
        UpdatePhoneButtons(tool, dialog);
    else if (notification == LBN_DBLCLK)
        ChangePhoneCall(tool, dialog);
    return true;
}

bool PhoneListDlgProc(PhoneList& tool, Window dialog, const Message& message) {
    // Messages can arrive before WM_INITDIALOG has created the watch, hence the first test.
    if (tool.watch && tool.watch->handle(message))
        return true;
    switch (message.id) {
    case WM_INITDIALOG: return InitPhoneList(tool, dialog);
    case WM_DRAWITEM: return DrawPhoneListItem(tool.calls, message.drawItem());
    case WM_CALLS_CHANGED: return RefillPhoneList(tool, dialog);
    case WM_COMMAND:
        return message.command() == List ? HandleListNotification(tool, dialog, message.notification())
                                         : RunPhoneListCommand(tool, dialog, message.command());
    // The date lives outside the dialog's state. Without this, the next opening would start with
    // the old filter.
    case WM_DESTROY: PhoneListFilterDate.clear(); return true;
    default: return false;
    }
}

} // namespace

void OpenPhoneList() {
    // This view serves the checks before the dialog is created; the dialog's state opens its own.
    const TableView calls(PhoneListTable);
    if (calls && AddDeletedBlankIfEmpty(calls))
        CreateToolDialog(CMD_PHONE_LIST, Dialog(), WithState(PhoneListDlgProc));
}

void RefreshPhoneList() {
    // SendMessage returns after the message has been handled, so the list is up to date when this
    // function ends.
    SendMessage(PhoneListDialog, {WM_CALLS_CHANGED});
}

} // namespace kv::contacts
