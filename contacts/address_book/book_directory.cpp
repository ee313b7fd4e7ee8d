/*
 * Runs a modal dialog that lists the address books under a first row for a new one, and hands the
 * chosen name to the caller's function. The dialog closes when that function succeeds and stays
 * open when it fails. The selected row decides what the controls do: a book can be used or
 * deleted, while the first row needs the space bar or a double click to unlock the name field.
 * Refilling the list also brings the controls into line with the selection.
 */
#include "contacts/address_book/book_directory.h"

#include "contacts/model/card_files.h"
#include "resources/address_book.h"
#include "shell/controls/boxes.h"
#include "shell/data/directory.h"
#include "shell/support/text.h"
#include "shell/tools/tools.h"

#include <algorithm>

namespace kv::contacts {
namespace {

using namespace ADDRDIR;

constexpr int NewFileRow = 0;

struct BookDirectory {
    std::string currentBook;
    UseBook use;
};

bool IsBookSelected(Window dialog) {
    return ListSelection(dialog[Books]) > NewFileRow;
}

void ShowSelectedBook(Window dialog) {
    // Setting the text makes the field send its change notification, and RunDirectoryCommand then
    // disables OK if the text is blank.
    SetWindowText(dialog[FileName], IsBookSelected(dialog) ? ListSelectedText(dialog[Books]) : "");
    EnableWindow(dialog[FileName], false);
    EnableWindow(dialog[Delete], IsBookSelected(dialog));
}

void FillAddressBookDirectory(const BookDirectory& directory, Window dialog, int row) {
    const Window list = dialog[Books];
    ListClear(list);
    ListAdd(list, NewFile);
    for (const std::string& book : ListBookNames()) {
        if (book != directory.currentBook)
            ListAdd(list, book);
    }
    // Deleting the last of four rows asks for row 3 again and gets row 2.
    ListSelect(list, std::min(row, ListCount(list) - 1));
    // A selection made by the program sends no LBN_SELCHANGE, so the controls are brought up to
    // date here.
    ShowSelectedBook(dialog);
    SetFocus(list);
}

bool AskForNewName(Window dialog) {
    if (IsBookSelected(dialog))
        return false;
    EnableWindow(dialog[FileName], true);
    SetFocus(dialog[FileName]);
    return true;
}

void DeleteAddressBook(const BookDirectory& directory, Window dialog) {
    if (!ConfirmDelete(dialog))
        return;
    const std::string book = ListSelectedText(dialog[Books]);
    if (!DeleteCardFileSet(book))
        ShowError(dialog, "Cannot Delete Address Book " + book);
    // The deleted book's row is still the selected one, so the book after it moves under the
    // selection.
    FillAddressBookDirectory(directory, dialog, ListSelection(dialog[Books]));
}

void ApplyAddressBookChoice(const BookDirectory& directory, Window dialog) {
    const WaitCursor hourglass;
    const bool isNew = !IsBookSelected(dialog);
    const std::string name = isNew ? GetWindowText(dialog[FileName]) : ListSelectedText(dialog[Books]);
    // Names from the list are taken as they are; a typed one has to pass CheckNewBookName before
    // the caller's function gets it.
    if (isNew && !CheckNewBookName(name)) {
        ShowCaution(dialog, "Invalid File Name");
        FocusAndSelect(dialog[FileName]);
    } else if (directory.use(name)) {
        EndDialog(dialog, 1);
    } else if (isNew) {
        FillAddressBookDirectory(directory, dialog, NewFileRow); // The book may exist by now.
    }
}

bool RunDirectoryCommand(const BookDirectory& directory, Window dialog, const Message& message) {
    switch (message.command()) {
    case Books:
        if (message.notification() == LBN_SELCHANGE)
            ShowSelectedBook(dialog);
        else if (message.notification() == LBN_DBLCLK && !AskForNewName(dialog))
            ApplyAddressBookChoice(directory, dialog);
        return true;
    case FileName: EnableWindow(dialog[IDOK], !IsBlank(GetWindowText(dialog[FileName]))); return true;
    case Delete: DeleteAddressBook(directory, dialog); return true;
    case IDOK: ApplyAddressBookChoice(directory, dialog); return true;
    case IDCANCEL: EndDialog(dialog, 0); return true;
    default: return false;
    }
}

bool AddressBookDirDlgProc(BookDirectory& directory, Window dialog, const Message& message) {
    switch (message.id) {
    case WM_INITDIALOG:
        FillAddressBookDirectory(directory, dialog, NewFileRow);
        PlaceDialogInWorkArea(dialog);
        return true;
    case WM_VKEYTOITEM: return message.key.code == VK_SPACE && AskForNewName(dialog);
    case WM_COMMAND: return RunDirectoryCommand(directory, dialog, message);
    default: return false;
    }
}

} // namespace

bool OpenAddressBookDirectory(Window owner, const std::string& currentBook, const UseBook& use) {
    return DialogBox(Dialog(), owner, WithState(AddressBookDirDlgProc, currentBook, use)) != 0;
}

} // namespace kv::contacts
