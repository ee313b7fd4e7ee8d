/*
 * Lets the user choose a printer's paper and folder, and stores the choice. The controls are
 * filled from the stored settings; OK reads them back, checks the folder where it matters, and
 * writes. The dialog closes on Cancel or after a successful write, and the answer to the caller
 * tells the two apart.
 */
#include "shell/print/printer_settings.h"

#include "resources/printing.h"
#include "shell/controls/boxes.h"
#include "shell/support/text.h"
#include "shell/tools/tools.h"

namespace kv {
namespace {

using namespace PRSETTINGS;

bool InitSettings(const Printer& printer, Window dialog) {
    PlaceDialogInWorkArea(dialog);
    const PrinterSettings settings = CopyPrinterSettings(printer);
    for (const Paper paper : AllPapers) {
        // Rows must stay in the order of AllPapers, because AcceptSettings uses the selected row
        // as an index into it.
        const int row = ListAdd(dialog[PaperList], PaperName(paper));
        if (paper == settings.paper)
            ListSelect(dialog[PaperList], row);
    }
    SetWindowText(dialog[Folder], settings.folder);
    return true;
}

void AcceptSettings(const Printer& printer, Window dialog) {
    const PrinterSettings settings{AllPapers.at(ListSelection(dialog[PaperList])),
                                   Trim(GetWindowText(dialog[Folder]))};
    // Only a printer that writes files needs a folder that exists; for others the text is stored
    // unchecked. After a refusal the dialog stays open with the folder selected for correction.
    if (printer.writesFiles() && FindPrintFolder(settings.folder).empty()) {
        ShowCaution(dialog, "No Such Folder");
        FocusAndSelect(dialog[Folder]);
    } else if (WritePrinterSettings(printer, settings)) {
        EndDialog(dialog, 1);
    } else {
        // The dialog stays open here too, so the entries are not lost and OK can be tried again.
        ShowPrinterSetupFailure(dialog);
    }
}

bool RunSettingsCommand(const Printer& printer, Window dialog, int command) {
    switch (command) {
    case IDOK: AcceptSettings(printer, dialog); return true;
    case IDCANCEL: EndDialog(dialog, 0); return true;
    default: return false;
    }
}

bool PrinterSettingsDlgProc(const Printer& printer, Window dialog, const Message& message) {
    switch (message.id) {
    case WM_INITDIALOG: return InitSettings(printer, dialog);
    case WM_COMMAND: return RunSettingsCommand(printer, dialog, message.command());
    default: return false;
    }
}

} // namespace

bool OpenPrinterSettingsDialog(Window owner, const Printer& printer) {
    return DialogBox(Dialog(printer.device, printer.writesFiles()), owner,
                     std::bind_front(PrinterSettingsDlgProc, printer)) != 0;
}

void ShowPrinterSetupFailure(Window owner) {
    ShowMessageBox(owner, "Error in Printer Setup", PrinterSetupCaption);
}

} // namespace kv
