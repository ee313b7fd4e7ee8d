#include "contacts/address_book/export_dialog.h"

#include "contacts/model/card_export.h"
#include "platform/system/files.h"
#include "resources/address_book.h"
#include "shell/controls/boxes.h"
#include "shell/data/directory.h"
#include "shell/tools/tools.h"

namespace kv::contacts {
namespace {

using namespace EXPORT_ADDR;

bool InitAddressExport(const CurrentBook& book, Window dialog) {
    EnableWindow(dialog[AllCards], book.mode != LIST_SEARCH);
    SetChecked(dialog[book.MarkedCount > 0 ? SelectedCards : AllCards]);
    SetChecked(dialog[Dbf]);
    EnableWindow(dialog[IDOK], false);
    PlaceDialogInWorkArea(dialog);
    return true;
}

void ReportInvalidExportName(Window dialog) {
    ShowError(dialog, "Invalid File Name");
    FocusAndSelect(dialog[FileName]);
}

/// The file that may be written, after any talk with the user.
std::optional<std::string> CheckExportFileName(Window dialog, ExportFormat format) {
    std::optional<std::string> name = MakeExportFileName(GetWindowText(dialog[FileName]), format);
    if (!name)
        ReportInvalidExportName(dialog);
    else if (FileExists(DataPath(*name)) &&
             !ShowMessageBox(dialog, "File Exists, Overwrite ?", "Caution", BoxButtons::OkCancel)) {
        FocusAndSelect(dialog[FileName]);
        return std::nullopt;
    }
    return name;
}

void RunExport(const CurrentBook& book, Window dialog) {
    const ExportFormat format = IsChecked(dialog[Dbf]) ? ExportFormat::Dbf : ExportFormat::Sdf;
    const std::optional<std::string> name = CheckExportFileName(dialog, format);
    if (!name)
        return;
    const WaitCursor hourglass;
    switch (ExportCards(IsChecked(dialog[AllCards]) ? CardSource{book.CurrentBookName} : book.source(),
                        format, *name)) {
    case ExportResult::Written: EndDialog(dialog, 1); break;
    case ExportResult::FileFailed: ShowError(dialog, "Cannot Write File " + *name); break;
    case ExportResult::TableFailed: break;
    }
}

bool RunAddressExportCommand(const CurrentBook& book, Window dialog, int command) {
    switch (command) {
    case FileName: EnableWindow(dialog[IDOK], !GetWindowText(dialog[FileName]).empty()); return true;
    case IDOK: RunExport(book, dialog); return true;
    case IDCANCEL: EndDialog(dialog, 0); return true;
    default: return false;
    }
}

bool AddressExportDlgProc(const CurrentBook& book, Window dialog, const Message& message) {
    switch (message.id) {
    case WM_INITDIALOG: return InitAddressExport(book, dialog);
    case WM_COMMAND: return RunAddressExportCommand(book, dialog, message.command());
    default: return false;
    }
}

} // namespace

void OpenAddressExport(Window owner, const CurrentBook& book) {
    DialogBox(Dialog(), owner, std::bind_front(AddressExportDlgProc, std::cref(book)));
}

} // namespace kv::contacts
