/*
 * Runs the modal dialog that picks a card from an address book and hands back its person, company,
 * book, number and designation as a PhoneRecord. Choosing a book refills the names; choosing a
 * name or a kind of number puts that card's number in the edit field. The names carry record
 * numbers, so the view they came from stays open in the dialog's state and is moved to the
 * selected card before its fields are read. The answer is written through a reference to a local
 * of OpenPhoneDirectory and stays empty when the dialog is cancelled.
 */
#include "contacts/phone_list/phone_directory.h"

#include "resources/phone_list.h"
#include "shell/controls/boxes.h"
#include "shell/controls/ruled_list.h"
#include "shell/data/directory.h"
#include "shell/data/parameters.h"
#include "shell/data/tables.h"
#include "shell/support/text.h"
#include "shell/tools/tools.h"

#include <algorithm>

namespace kv::contacts {

using namespace CTELE;

namespace {

struct PhoneDirectory {
    const std::vector<std::string>& books;
    std::string& rememberedBook;
    std::optional<PhoneRecord>& taken;
    /// Open for as long as its record numbers are listed.
    std::optional<TableView> cards;
};

// Moves the view to the selected card, so that the field reads after it take that card's values.
// Without a selection the view is not touched.
bool GoToSelectedCard(const PhoneDirectory& directory, Window dialog) {
    const std::optional<RecordNumber> card = SelectedItem(dialog[Names]);
    return card && D4GO(*directory.cards, *card) == R4SUCCESS;
}

void UpdateDirectoryButton(Window dialog) {
    EnableWindow(dialog[IDOK], !IsBlank(GetWindowText(dialog[Number])) && SelectedItem(dialog[Names]));
}

void ShowCardNumber(const PhoneDirectory& directory, Window dialog) {
    // Business is the fallback: with neither Home nor Other checked, O_Telno is shown.
    const CARD::Field field = IsChecked(dialog[Home])    ? CARD::O_RTelno
                              : IsChecked(dialog[Other]) ? CARD::O_Telex
                                                         : CARD::O_Telno;
    SetWindowText(dialog[Number],
                  GoToSelectedCard(directory, dialog) ? FieldText((*directory.cards)[field]) : "");
    UpdateDirectoryButton(dialog);
}

void FillDirectoryNames(PhoneDirectory& directory, Window dialog) {
    const WaitCursor hourglass;
    const Window names = dialog[Names];
    ListClear(names);
    // Replacing the view ends the previous one, whose record numbers have already been cleared
    // from the list.
    const TableView& cards = directory.cards.emplace(CardTable(ListSelectedText(dialog[Books])));
    for (const RecordNumber card : cards)
        ListAdd(names, FieldText(cards[CARD::Name]), card);
    ListSelect(names, 0);
    ShowCardNumber(directory, dialog);
}

void ListAddressBooks(const PhoneDirectory& directory, Window list) {
    for (const std::string& book : directory.books)
        ListAdd(list, book);
    const std::string wanted =
        directory.rememberedBook.empty() ? ReadParameterText(KVPARAM::CurrentBook) : directory.rememberedBook;
    // A negative index for a name that is not found becomes the first book: max(-1, 0) is 0.
    ListSelect(list, std::max(ListFindPrefix(list, wanted), 0));
}

bool InitPhoneDirectory(PhoneDirectory& directory, Window dialog) {
    ListAddressBooks(directory, dialog[Books]);
    // Checked before the names are filled, because the filling ends in ShowCardNumber, which reads
    // these buttons.
    SetChecked(dialog[Business]);
    FillDirectoryNames(directory, dialog);
    PlaceDialogInWorkArea(dialog);
    SetFocus(dialog[Names]);
    return true;
}

void ChooseAddressBook(PhoneDirectory& directory, Window dialog) {
    // Written straight to the caller's string, so the choice is kept even if the dialog is then
    // cancelled.
    directory.rememberedBook = ListSelectedText(dialog[Books]);
    FillDirectoryNames(directory, dialog);
}

void TakeSelectedCard(PhoneDirectory& directory, Window dialog) {
    if (!GoToSelectedCard(directory, dialog))
        return;
    const TableView& cards = *directory.cards;
    // The number comes from the edit field and not from the card, so a number that the user has
    // typed over is the one taken.
    directory.taken = PhoneRecord{.person = ListSelectedText(dialog[Names]),
                                  .company = FieldText(cards[CARD::Co_Name]),
                                  .cardFile = ListSelectedText(dialog[Books]),
                                  .number = TrimRight(GetWindowText(dialog[Number])),
                                  .designation = FieldText(cards[CARD::Desig])};
    EndDialog(dialog, 1);
}

bool RunDirectoryCommand(PhoneDirectory& directory, Window dialog, const Message& message) {
    const bool chosen = message.notification() == LBN_SELCHANGE;
    switch (message.command()) {
    case Books:
        if (chosen)
            ChooseAddressBook(directory, dialog);
        break;
    case Names:
        if (chosen)
            ShowCardNumber(directory, dialog);
        break;
    case Business:
    case Home:
    case Other: ShowCardNumber(directory, dialog); break;
    case Number: UpdateDirectoryButton(dialog); break;
    case IDOK: TakeSelectedCard(directory, dialog); break;
    case IDCANCEL: EndDialog(dialog, 0); break;
    default: break;
    }
    return true;
}

bool PhoneDirectoryDlgProc(PhoneDirectory& directory, Window dialog, const Message& message) {
    switch (message.id) {
    case WM_INITDIALOG: return InitPhoneDirectory(directory, dialog);
    case WM_COMMAND: return RunDirectoryCommand(directory, dialog, message);
    default: return false;
    }
}

} // namespace

std::optional<PhoneRecord> OpenPhoneDirectory(Window owner, std::string& rememberedBook) {
    const std::vector<std::string> books = ListBookNames();
    std::optional<PhoneRecord> taken;
    if (books.empty())
        ShowCaution(owner, "No Card(s) To Select");
    else
        DialogBox(Dialog(), owner, WithState(PhoneDirectoryDlgProc, books, rememberedBook, taken));
    return taken;
}

} // namespace kv::contacts
