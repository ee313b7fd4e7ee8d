/*
 * Runs the modal dialog that adds a currency pair. Both combos list the same names, OK follows the
 * factor field, and AddPair hands the three values to the model and turns its RateResult into a
 * caution, a closed dialog or both.
 */
#include "accessories/converter/currency_dialog.h"

#include "accessories/model/currencies.h"
#include "platform/system/charset.h"
#include "resources/converter.h"
#include "shell/controls/boxes.h"
#include "shell/data/parameters.h"
#include "shell/tools/tools.h"

namespace kv::accessories {
namespace {

using namespace CURRENCY;

void FillCurrencyCombo(Window combo, std::string_view preferred) {
    for (const std::string& name : ListCurrencyNames()) {
        // Row 0 is selected as a fallback, so a preferred name that is empty or not listed still
        // leaves a choice.
        if (const int row = ListAdd(combo, name); row == 0 || EqualsNoCase(name, preferred))
            ListSelect(combo, row);
    }
}

bool InitNewCurrency(Window dialog) {
    FillCurrencyCombo(dialog[FirstCurrency], "");
    FillCurrencyCombo(dialog[SecondCurrency], ReadParameterText(KVPARAM::HomeCurrency));
    // There is no factor yet; the Factor command enables OK once the field has text.
    EnableWindow(dialog[IDOK], false);
    PlaceDialogInWorkArea(dialog);
    return true;
}

void AddPair(Window dialog) {
    const NewPair pair =
        AddCurrencyPair(ListSelectedText(dialog[FirstCurrency]), ListSelectedText(dialog[SecondCurrency]),
                        LeadingDouble(GetWindowText(dialog[Factor])));
    switch (pair.result) {
    case RateResult::SameUnits:
        ShowCaution(dialog, "Duplicate Units ");
        SetFocus(dialog[FirstCurrency]);
        break;
    case RateResult::InvalidFactor:
        ShowCaution(dialog, "Invalid Factor");
        FocusAndSelect(dialog[Factor]);
        break;
    // After the caution the dialog closes with the existing record, so that the caller can select
    // it.
    case RateResult::DuplicatePair: ShowCaution(dialog, "Duplicate Conversion "); [[fallthrough]];
    case RateResult::Stored: EndDialog(dialog, pair.record); break;
    case RateResult::Failed: break;
    }
}

bool RunNewCurrencyCommand(Window dialog, int command) {
    switch (command) {
    // Only emptiness is tested here; whether the text is a usable factor is decided by
    // AddCurrencyPair on OK.
    case Factor: EnableWindow(dialog[IDOK], !GetWindowText(dialog[Factor]).empty()); return true;
    case IDOK: AddPair(dialog); return true;
    case IDCANCEL: EndDialog(dialog, 0); return true;
    default: return false;
    }
}

bool NewCurrencyDlgProc(Window dialog, const Message& message) {
    switch (message.id) {
    case WM_INITDIALOG: return InitNewCurrency(dialog);
    case WM_COMMAND: return RunNewCurrencyCommand(dialog, message.command());
    default: return false;
    }
}

} // namespace

RecordNumber OpenNewCurrencyDialog(Window owner) {
    return DialogBox(Dialog(), owner, NewCurrencyDlgProc);
}

} // namespace kv::accessories
