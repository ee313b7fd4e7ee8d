/*
 * Runs a modal dialog that dials one of a card's three numbers, beginning with the business one.
 * Choosing a kind of number copies it into an edit field, and dialing works from that field, not
 * from the card. The modem's notifications arrive as messages of the dialog.
 */
#include "contacts/address_book/card_dialer.h"

#include "contacts/modem/modem.h"
#include "resources/address_book.h"
#include "shell/tools/tools.h"

namespace kv::contacts {
namespace {

using namespace ADDRPHN_DIAL;

bool InitCardDialer(const CardRecord& card, Window dialog) {
    SetWindowText(dialog, card.Name);
    SetChecked(dialog[Business]);
    SetWindowText(dialog[Number], card.O_Telno);
    PlaceDialogInWorkArea(dialog);
    return true;
}

bool RunCardDialerCommand(const CardRecord& card, Window dialog, int command) {
    switch (command) {
    case Business: SetWindowText(dialog[Number], card.O_Telno); break;
    case Home: SetWindowText(dialog[Number], card.O_RTelno); break;
    case Other: SetWindowText(dialog[Number], card.O_Telex); break;
    // Also arrives when the program sets the text, so the Dial button follows a change of kind.
    case Number: UpdateDialButton(dialog[Dial], dialog[Number]); break;
    case Dial: DialFromEdit(dialog[Dial], dialog[Number]); break;
    case IDCANCEL:
        // Ends a call before its dialog goes away.
        AbortDial(dialog);
        EndDialog(dialog, 0);
        break;
    default: return false;
    }
    return true;
}

bool CardDialerDlgProc(const CardRecord& card, Window dialog, const Message& message) {
    switch (message.id) {
    case WM_INITDIALOG: return InitCardDialer(card, dialog);
    case WM_COMMAND: return RunCardDialerCommand(card, dialog, message.command());
    case WM_COMMNOTIFY: return HandleCommNotify(dialog);
    default: return false;
    }
}

} // namespace

void OpenCardDialer(Window owner, const CardRecord& card) {
    DialogBox(Dialog(), owner, std::bind_front(CardDialerDlgProc, card));
}

} // namespace kv::contacts
