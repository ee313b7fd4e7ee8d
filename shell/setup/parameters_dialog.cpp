/*
 * Edits the birthday check, the letter writer, the alternate phone and the home currency in a
 * modal dialog. The parameters are read once before it opens. A choice in the currency list is
 * copied to the currency field, and that field, not the list, is what OK saves. The dialog closes
 * with success only when both the parameters and the currency have been stored.
 */
#include "shell/setup/parameters_dialog.h"

#include "accessories/model/currencies.h"
#include "platform/system/charset.h"
#include "resources/settings.h"
#include "shell/data/parameters.h"
#include "shell/tools/tools.h"

namespace kv::shell {
namespace {

using namespace SETPARA;

void FillCurrencyList(Window list, const std::string& homeCurrency) {
    const WaitCursor hourglass;
    // The first row is selected when no name matches the home currency. Case does not matter in
    // the comparison.
    int homeRow = 0;
    for (const std::string& name : accessories::ListCurrencyNames()) {
        const int row = ListAdd(list, name);
        if (EqualsNoCase(name, homeCurrency))
            homeRow = row;
    }
    ListSelect(list, homeRow);
    SetFocus(list);
}

bool InitParameters(const LoadedParameters& loaded, Window dialog) {
    FillCurrencyList(dialog[Currencies], loaded.homeCurrency);
    SetWindowText(dialog[Currency], loaded.homeCurrency);
    // Any letter but 'E' and 'T' shows as a car phone and is saved as 'C', even if the user
    // changes nothing. In the same way, any birthday check but 'D' counts as enabled.
    SetChecked(dialog[loaded.otherPhoneKind == 'E'   ? EMail
                      : loaded.otherPhoneKind == 'T' ? Telex
                                                     : CarPhone]);
    SetChecked(dialog[loaded.birthdayCheck == 'D' ? Disable : Enable]);
    SetWindowText(dialog[LetterWriter], loaded.letterWriter);
    PlaceDialogInWorkArea(dialog);
    return true;
}

bool SaveParameters(const LoadedParameters& loaded, Window dialog) {
    const WaitCursor hourglass;
    const char phoneKind = IsChecked(dialog[EMail]) ? 'E' : IsChecked(dialog[Telex]) ? 'T' : 'C';
    // The currency changes only after the parameters are written. It needs the old name too, which
    // comes from the values loaded at the start. If that second step fails, the parameters are
    // already stored and the dialog stays open.
    return WriteParameters({{KVPARAM::BirthdayCheck, IsChecked(dialog[Enable]) ? 'E' : 'D'},
                            {KVPARAM::OtherPhoneKind, phoneKind},
                            {KVPARAM::LetterWriter, GetWindowText(dialog[LetterWriter])}}) &&
           accessories::ChangeHomeCurrency(loaded.homeCurrency, GetWindowText(dialog[Currency]));
}

bool RunParametersCommand(const LoadedParameters& loaded, Window dialog, const Message& message) {
    const Notification notification = message.notification();
    // A double click only copies the name, like a single one; it does not accept the dialog.
    if (message.command() == Currencies && (notification == LBN_SELCHANGE || notification == LBN_DBLCLK))
        SetWindowText(dialog[Currency], ListSelectedText(dialog[Currencies]));
    else if (message.command() == IDOK && SaveParameters(loaded, dialog))
        EndDialog(dialog, 1);
    else if (message.command() == IDCANCEL)
        EndDialog(dialog, 0);
    return true;
}

bool ParametersDlgProc(const LoadedParameters& loaded, Window dialog, const Message& message) {
    switch (message.id) {
    case WM_INITDIALOG: return InitParameters(loaded, dialog);
    case WM_COMMAND: return RunParametersCommand(loaded, dialog, message);
    default: return false;
    }
}

} // namespace

bool OpenParametersDialog(Window owner) {
    const std::optional<LoadedParameters> loaded = LoadParameters();
    return loaded && DialogBox(Dialog(), owner, std::bind_front(ParametersDlgProc, *loaded)) != 0;
}

} // namespace kv::shell
