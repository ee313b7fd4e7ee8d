// The address book's window: the card editor, the card list, and the buttons of the list's three modes.
#include "contacts/address_book/address_book.h"

#include "contacts/address_book/book_directory.h"
#include "contacts/address_book/card_dialer.h"
#include "contacts/address_book/card_editor.h"
#include "contacts/address_book/card_list.h"
#include "contacts/address_book/export_dialog.h"
#include "contacts/address_book/search_dialog.h"
#include "contacts/reports/print_formats.h"
#include "resources/address_book.h"
#include "shell/controls/boxes.h"
#include "shell/controls/layout.h"
#include "shell/controls/list_watch.h"
#include "shell/data/directory.h"
#include "shell/data/fields.h"
#include "shell/tools/tools.h"

namespace kv::contacts {
namespace {

using namespace ADDRESS;

// State of one open dialog. The editor keeps a reference to the book, so this must not move while
// the editor exists. The windows and the watch are empty until WM_INITDIALOG, as they need the
// dialog.
struct AddressBook {
    CurrentBook book;
    CardPage page;
    Window AddressBookDialog;
    Window editor;
    std::optional<ListWatch> watch;
};

// ---- Showing

bool HasCards(const AddressBook& tool) {
    // A page can be empty although the table has cards, as under a letter without names, so the
    // table is asked too. That moves it to its first record.
    return !tool.page.rows.empty() || X4TOP(tool.book.CurrentCardTable()) == R4SUCCESS;
}

/// 0 on an empty page.
RecordNumber RowRecord(const AddressBook& tool) {
    const CardRow* row = tool.page.current();
    return row != nullptr ? row->record : 0;
}

CardRecord LoadRowCard(const AddressBook& tool) {
    const TableView& cards = tool.book.CurrentCardTable();
    return X4GO(cards, RowRecord(tool)) == R4SUCCESS ? LoadCardRecord(cards) : CardRecord();
}

/// Each place of the row holds a button of either mode.
void SwapButtonRow(Window dialog, bool toSelection) {
    ShowControls(dialog, {Insert, Delete, Select, Search, Files, Phone, Note, Print}, !toSelection);
    ShowControls(dialog, {Copy, Extract, DeleteMarked, MarkedNote, PrintMarked, Export, CancelSelection},
                 toSelection);
}

// Works out the state of the buttons, the list and the editor from the mode, the marks, the page
// and a running edit, so it has to run after any of them changes.
void UpdateControls(const AddressBook& tool) {
    const Window dialog = tool.AddressBookDialog;
    const bool normal = tool.book.mode == LIST_NORMAL;
    const bool browsing = !IsEditingCard(tool.editor);
    const bool onCard = tool.page.current() != nullptr;

    SwapButtonRow(dialog, !normal);
    EnableControls(dialog, {CardList, Files}, browsing);
    // Insert needs an open table but no card, or an empty book could not get its first one.
    EnableWindow(dialog[Insert], browsing && *tool.book.cards);
    EnableControls(dialog, {Delete, Phone, Note}, browsing && onCard);
    EnableControls(dialog, {Select, Search, Print}, browsing && HasCards(tool));
    EnableControls(dialog, {Copy, Extract, DeleteMarked, PrintMarked}, tool.book.MarkedCount > 0);
    // Focus in a field begins an edit, so the editor is disabled outside the normal mode and on an
    // empty page. InsertCard gets it enabled through EditShownCard.
    EnableWindow(tool.editor, !browsing || (normal && onCard));
}

/// The list has repainted itself, or is about to.
void ShowRowCard(const AddressBook& tool) {
    ShowCardInEditor(tool.editor, RowRecord(tool), LoadRowCard(tool));
    UpdateControls(tool);
}

/// Hands the keyboard back to the list, whose page has just been read.
void FocusCardList(const AddressBook& tool) {
    // The focus moves first: a field that still had it would show the end of a long text.
    EnableWindow(tool.AddressBookDialog[CardList], true);
    // An edit disables the list, and a disabled window cannot take the focus, so it is enabled
    // first.
    SetFocus(tool.AddressBookDialog[CardList]);
    InvalidateWindow(tool.AddressBookDialog[CardList]);
    ShowRowCard(tool);
}

/// Reads the page afresh, and hands the keyboard back to the list.
void ReturnToCardList(AddressBook& tool) {
    if (!tool.AddressBookDialog)
        return;
    FillCardRows(tool.page, tool.book.CurrentCardTable());
    FocusCardList(tool);
}

/// The letter on show may have no cards any more.
void ResetAfterMarkedCards(AddressBook& tool) {
    ResetCardList(tool.page, tool.book.CurrentCardTable(),
                  tool.page.OneRunView ? FirstLetter : tool.page.CurrentLetter);
}

// ---- Commands

void InsertCard(const AddressBook& tool) {
    // Record 0 marks the card as new; nothing is stored before OK. The edit begins through the
    // focus: EditShownCard moves it to the name, and the editor answers with WM_CARDEDIT_BEGUN.
    ShowCardInEditor(tool.editor, 0, {});
    EditShownCard(tool.editor);
}

// In LIST_SELECT a click or Enter changes the mark of the row. In LIST_NORMAL a single click does
// nothing here, while a double click or Enter begins an edit. In LIST_SEARCH neither has an
// effect.
void ClickCard(AddressBook& tool, bool doubleClick) {
    const CardRow* row = tool.page.current();
    if (row == nullptr)
        return;
    if (tool.book.mode == LIST_SELECT) {
        if (SetCardMark(tool.book, row->record, !row->marked))
            ReturnToCardList(tool);
    } else if (tool.book.mode == LIST_NORMAL && doubleClick) {
        ShowRowCard(tool);
        EditShownCard(tool.editor);
    }
}

// The row's card goes in LIST_NORMAL, the marked ones in the other modes. The command 'D' leads
// here in both cases, so the mode decides and not the command.
void DeleteCards(AddressBook& tool) {
    if (tool.book.mode == LIST_NORMAL) {
        const RecordNumber card = RowRecord(tool);
        if (card != 0 && ConfirmDelete(tool.AddressBookDialog))
            static_cast<void>(DeleteRecord(*tool.book.cards, card)); // After a failure it is still listed.
    } else if (tool.book.MarkedCount > 0 && ConfirmDelete(tool.AddressBookDialog)) {
        const WaitCursor hourglass;
        if (DeleteMarkedCards(tool.book))
            ResetAfterMarkedCards(tool);
    }
}

// Checked here as well as in UpdateControls, because the commands 'S' and 'E' do not depend on a
// button's state. With cards but in another mode, the answer is a silent no.
bool CanSelectOrSearch(const AddressBook& tool) {
    if (HasCards(tool))
        return tool.book.mode == LIST_NORMAL;
    ShowCaution(tool.AddressBookDialog, "No Card(s) To Select/Search ?");
    return false;
}

void SelectCards(AddressBook& tool) {
    const WaitCursor hourglass;
    if (CanSelectOrSearch(tool))
        static_cast<void>(BeginSelection(tool.book)); // After a failure the mode stays as it was.
}

void SearchBook(AddressBook& tool) {
    if (!CanSelectOrSearch(tool) || !OpenCardSearch(tool.AddressBookDialog, tool.book))
        return;
    tool.page.OneRunView = true;
    ResetCardList(tool.page, tool.book.CurrentCardTable());
}

void ChooseBook(AddressBook& tool) {
    // Called while the directory is still open: false keeps it open, so that the user can choose
    // another book. The list is reset after it has closed.
    const auto open = [&](const std::string& name) { return ChangeCurrentBook(tool.book, name); };
    if (OpenAddressBookDirectory(tool.AddressBookDialog, tool.book.CurrentBookName, open))
        ResetCardList(tool.page, tool.book.CurrentCardTable());
}

void TransferCards(AddressBook& tool, Transfer transfer) {
    const auto copy = [&](const std::string& name) { return CopyMarkedCards(tool.book, name, transfer); };
    if (OpenAddressBookDirectory(tool.AddressBookDialog, tool.book.CurrentBookName, copy))
        ResetAfterMarkedCards(tool);
}

void EditCardNote(const AddressBook& tool) {
    // The number is kept for saving, because the table may stand on another record by the time the
    // note is done. A record that is no longer live opens no dialog.
    const RecordNumber record = RowRecord(tool);
    if (record == 0 || !GoToLiveRecord(tool.book.CurrentCardTable(), record))
        return;
    const CardRecord card = LoadRowCard(tool);
    EditNoteDialog(tool.AddressBookDialog, card.Name, card.N_Pad,
                   [&](const std::string& note) { return SaveCardNote(tool.book, record, note); });
}

void EndCardSelection(AddressBook& tool) {
    const WaitCursor hourglass;
    // Asked before EndSelection, which ends the mode. Search hits are first listed in one run;
    // leaving them turns back to the current letter, by then in the table that is current after
    // the selection.
    const bool leavesOneRun = tool.book.mode == LIST_SEARCH && tool.page.OneRunView;
    EndSelection(tool.book);
    if (leavesOneRun)
        TurnToLetter(tool.page, tool.book.CurrentCardTable(), tool.page.CurrentLetter);
}

/// The commands after which the list takes over again.
bool RunListCommand(AddressBook& tool, int command) {
    // A command answers true even if it was cancelled or failed, so the caller reads the page
    // again and gives the list the focus.
    switch (command) {
    case 'D':
    case Delete:
    case DeleteMarked: DeleteCards(tool); break;
    case 'S':
    case Select: SelectCards(tool); break;
    case 'E':
    case Search: SearchBook(tool); break;
    case 'P':
    case Phone:
        if (tool.book.mode == LIST_NORMAL)
            OpenCardDialer(tool.AddressBookDialog, LoadRowCard(tool));
        break;
    case KEY_F3: ToggleOneRunView(tool.page, tool.book.CurrentCardTable()); break;
    case Files: ChooseBook(tool); break;
    case Note:
    case MarkedNote: EditCardNote(tool); break;
    case Copy: TransferCards(tool, Transfer::Copy); break;
    case Extract: TransferCards(tool, Transfer::Extract); break;
    case Print:
    case PrintMarked: OpenPrintFormats(tool.AddressBookDialog, tool.book.source()); break;
    case Export: OpenAddressExport(tool.AddressBookDialog, tool.book); break;
    case CancelSelection: EndCardSelection(tool); break;
    default: return false;
    }
    return true;
}

void HandleListNotification(AddressBook& tool, Notification notification) {
    switch (notification) {
    case LBN_SELCHANGE: ShowRowCard(tool); break;
    // The accelerators are directed to the dialog just while the list has the focus, so that a
    // letter typed into a field of the editor is not taken for a command such as 'D'.
    case LBN_SETFOCUS: AcceleratorWindow = tool.AddressBookDialog; break;
    case LBN_KILLFOCUS: AcceleratorWindow = {}; break;
    default: ClickCard(tool, notification == LBN_DBLCLK); break;
    }
}

// Enter and Insert may begin an edit, so they bypass ReturnToCardList, which would take the focus
// from the editor again.
bool RunAddressBookCommand(AddressBook& tool, const Message& message) {
    if (message.command() == CardList)
        HandleListNotification(tool, message.notification());
    else if (message.command() == KEY_ENTER)
        ClickCard(tool, true);
    else if (message.command() == Insert)
        InsertCard(tool);
    else if (RunListCommand(tool, message.command()))
        ReturnToCardList(tool);
    return true;
}

// ---- The dialog

void LayOutAddressBook(AddressBook& tool) {
    constexpr int ButtonGap = 10;
    // The second of two names shares the first one's place, which works because SwapButtonRow
    // shows one and hides the other. The pairs have to agree with its two lists.
    const int buttonTop = PlaceButtonRow(tool.AddressBookDialog, {{Insert, Copy},
                                                                  {Delete, Extract},
                                                                  {Select, DeleteMarked},
                                                                  {Search, MarkedNote},
                                                                  {Files, PrintMarked},
                                                                  {Phone, Export},
                                                                  {Note, CancelSelection},
                                                                  {Print}});
    const int width = GetClientRect(tool.AddressBookDialog).width;
    // The editor gets the left half and the list the rest: a width of 641 gives 320 and 321.
    const Size half{width / 2, buttonTop - ButtonGap};
    SecondaryDialog = tool.editor = OpenCardEditor(tool.AddressBookDialog, half, tool.book);
    MoveWindow(tool.AddressBookDialog[CardList], {half.width, 0, width - half.width, half.height});
    // The row height comes from the editor's name field, so the editor has to exist by now.
    const int rowHeight = GetWindowRect(tool.editor[ADDREDIT::Name]).height + 3;
    AttachCardList(tool.AddressBookDialog[CardList], tool.book, tool.page, rowHeight);
}

bool InitAddressBook(AddressBook& tool, Window dialog) {
    tool.AddressBookDialog = dialog;
    // Every paint of the list reads its page.
    tool.watch.emplace(
        dialog, [](const std::string& table) { return IsCardFileName(table); },
        [list = dialog[CardList]] { InvalidateWindow(list); });
    LayOutAddressBook(tool);
    // The page is filled before FocusCardList, which shows the card of its current row in the
    // editor.
    ResetCardList(tool.page, tool.book.CurrentCardTable());
    FocusCardList(tool);
    return true;
}

// An added card may belong on another page, so LocateCard looks it up; after a changed card or a
// cancel, the page is read again where it stands.
bool EndCardEdit(AddressBook& tool, RecordNumber addedCard) {
    if (addedCard == 0) {
        ReturnToCardList(tool);
    } else {
        LocateCard(tool.page, tool.book.CurrentCardTable(), addedCard);
        FocusCardList(tool);
    }
    return true;
}

bool AddressBookDlgProc(AddressBook& tool, Window dialog, const Message& message) {
    if (tool.watch && tool.watch->handle(message))
        return true;
    switch (message.id) {
    case WM_INITDIALOG: return InitAddressBook(tool, dialog);
    case WM_COMMAND: return RunAddressBookCommand(tool, message);
    case WM_CARDEDIT_BEGUN: UpdateControls(tool); return true;
    case WM_CARDEDIT_ENDED: return EndCardEdit(tool, static_cast<RecordNumber>(message.wParam));
    case WM_DESTROY: CloseCardFile(tool.book); return true;
    default: return false;
    }
}

} // namespace

void OpenAddressBook() {
    // The card file is opened before the dialog is created, so the book is there at WM_INITDIALOG;
    // WM_DESTROY closes it.
    CreateToolDialog(CMD_ADDRESS_BOOK, Dialog(), WithState(AddressBookDlgProc, OpenCardFile()));
}

} // namespace kv::contacts
