#include "contacts/address_book/search_dialog.h"

#include "contacts/model/card_search.h"
#include "contacts/model/us_address.h"
#include "resources/address_book.h"
#include "shell/controls/boxes.h"
#include "shell/support/text.h"
#include "shell/tools/tools.h"

namespace kv::contacts {
namespace {

using namespace ADDRSRC;

constexpr std::pair<Control, SearchKind> Kinds[] = {
    {Name, SearchKind::Name}, {Company, SearchKind::Company}, {Address, SearchKind::Address},
    {Note, SearchKind::Note}, {City, SearchKind::City},       {State, SearchKind::State},
    {Zip, SearchKind::Zip},   {Country, SearchKind::Country},
};

SearchKind ChosenKind(Window dialog) {
    for (const auto& [button, kind] : Kinds) {
        if (IsChecked(dialog[button]))
            return kind;
    }
    return SearchKind::Name;
}

bool InitCardSearch(Window dialog) {
    SetChecked(dialog[Name]);
    EnableWindow(dialog[IDOK], false);
    PlaceDialogInWorkArea(dialog);
    return true;
}

void RunSearch(CurrentBook& book, Window dialog) {
    const WaitCursor hourglass;
    const std::optional<int> found = SearchCards(book, ChosenKind(dialog), GetWindowText(dialog[Text]));
    if (found == 0)
        ShowCaution(dialog, "No Match");
    if (found)
        EndDialog(dialog, *found);
}

bool RunCardSearchCommand(CurrentBook& book, Window dialog, int command) {
    switch (command) {
    case Text: EnableWindow(dialog[IDOK], !IsBlank(GetWindowText(dialog[Text]))); return true;
    case IDOK: RunSearch(book, dialog); return true;
    case IDCANCEL: EndDialog(dialog, 0); return true;
    default: return false;
    }
}

bool CardSearchDlgProc(CurrentBook& book, Window dialog, const Message& message) {
    switch (message.id) {
    case WM_INITDIALOG: return InitCardSearch(dialog);
    case WM_COMMAND: return RunCardSearchCommand(book, dialog, message.command());
    default: return false;
    }
}

} // namespace

bool OpenCardSearch(Window owner, CurrentBook& book) {
    return DialogBox(Dialog(IsUsLayout()), owner, std::bind_front(CardSearchDlgProc, std::ref(book))) > 0;
}

} // namespace kv::contacts
