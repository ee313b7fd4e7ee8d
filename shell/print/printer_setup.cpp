/*
 * Lets the user pick a printer, change its driver's settings and turn the left margin on or off.
 * The printers are listed once, when the box opens, and bound into the dialog procedure, so a row
 * of the list box and an index into that vector mean the same printer throughout. Choosing a row
 * or storing new settings refreshes the summary. OK closes the box only when the printer is
 * available and both it and the margin are stored.
 */
#include "shell/print/printer_setup.h"

#include "resources/printing.h"
#include "shell/controls/boxes.h"
#include "shell/data/parameters.h"
#include "shell/print/printer_settings.h"
#include "shell/tools/tools.h"

#include <algorithm>

namespace kv {
namespace {

using namespace PRSETUP;

using PrinterList = std::vector<Printer>;

const Printer& GetSelectedPrinter(const PrinterList& printers, Window dialog) {
    // A negative index, as when no row is selected, becomes 0. Rows must stay in the order in
    // which FillPrinterList adds them, or another printer is picked.
    return printers.at(std::max(ListSelection(dialog[Printers]), 0));
}

/// Tells where a file will be found.
void ShowSummary(const PrinterList& printers, Window dialog) {
    const PrinterSettings settings = CopyPrinterSettings(GetSelectedPrinter(printers, dialog));
    SetWindowText(dialog[Summary],
                  PaperName(settings.paper) + (settings.folder.empty() ? "" : ", in " + settings.folder));
}

void FillPrinterList(const PrinterList& printers, Window dialog) {
    for (const Printer& printer : printers)
        ListAdd(dialog[Printers], printer.device + " on " + printer.port);
    // The stored default comes first, then the suggested printer, then row 0, so a default that is
    // no longer listed still leaves a selection.
    auto chosen = std::find(printers.begin(), printers.end(), ReadDefaultPrinter());
    if (chosen == printers.end())
        chosen = std::find(printers.begin(), printers.end(), SuggestedPrinter());
    ListSelect(dialog[Printers], chosen != printers.end() ? static_cast<int>(chosen - printers.begin()) : 0);
}

bool InitPrinterSetup(const PrinterList& printers, Window dialog) {
    PlaceDialogInWorkArea(dialog);
    // The summary reads the selected row, so the list has to be filled first.
    FillPrinterList(printers, dialog);
    ShowSummary(printers, dialog);
    SetChecked(dialog[LeftMargin], HasLeftMargin());
    return true;
}

bool CheckPrinter(const Printer& printer, Window dialog) {
    const bool available = IsPrinterAvailable(printer);
    if (!available)
        ShowMessageBox(dialog, "Cannot Access Specified Printer Driver", PrinterSetupCaption);
    return available;
}

void RunDriverSetup(const PrinterList& printers, Window dialog) {
    const Printer& printer = GetSelectedPrinter(printers, dialog);
    if (CheckPrinter(printer, dialog) && OpenPrinterSettingsDialog(dialog, printer))
        ShowSummary(printers, dialog);
}

void AcceptPrinter(const Printer& printer, Window dialog) {
    if (!CheckPrinter(printer, dialog))
        return;
    // The margin is written only if it differs: a ticked box over a stored '1' closes at once.
    // When writing it fails, the box stays open with the new default printer already stored.
    if (!WriteDefaultPrinter(printer))
        ShowPrinterSetupFailure(dialog);
    else if (const bool margin = IsChecked(dialog[LeftMargin]);
             margin == HasLeftMargin() || WriteParameters({{KVPARAM::LeftMargin, margin ? '1' : '0'}}))
        EndDialog(dialog, 1);
}

bool RunPrinterSetupCommand(const PrinterList& printers, Window dialog, const Message& message) {
    switch (message.command()) {
    case Printers:
        if (message.notification() == LBN_SELCHANGE)
            ShowSummary(printers, dialog);
        return true;
    case Setup: RunDriverSetup(printers, dialog); return true;
    case IDOK: AcceptPrinter(GetSelectedPrinter(printers, dialog), dialog); return true;
    case IDCANCEL: EndDialog(dialog, 0); return true;
    default: return false;
    }
}

bool PrinterSetupDlgProc(const PrinterList& printers, Window dialog, const Message& message) {
    switch (message.id) {
    case WM_INITDIALOG: return InitPrinterSetup(printers, dialog);
    case WM_COMMAND: return RunPrinterSetupCommand(printers, dialog, message);
    default: return false;
    }
}

} // namespace

bool OpenPrinterSetupDialog(Window owner) {
    const WaitCursor hourglass;
    return DialogBox(Dialog(), owner, std::bind_front(PrinterSetupDlgProc, ListPrinters())) != 0;
}

bool HasLeftMargin() {
    return ReadParameterChar(KVPARAM::LeftMargin) == '1';
}

} // namespace kv
