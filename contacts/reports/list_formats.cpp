/*
 * Offers two forms of a report and prints the chosen one on OK. One dialog procedure serves both
 * dialogs, which differ in their template and in the Report bound to it. The flag it passes on
 * means notes for the phone list and one item per page for the follow-ups.
 */
#include "contacts/reports/list_formats.h"

#include "contacts/reports/list_reports.h"
#include "resources/printing.h"
#include "shell/tools/tools.h"

namespace kv::contacts {
namespace {

using namespace TELEPRNT;

using Report = std::function<void(Window owner, bool firstFormat)>;

bool RunFormatCommand(const Report& print, Window dialog, int command) {
    switch (command) {
    case IDOK: print(dialog, IsChecked(dialog[FirstFormat])); return true;
    case IDCANCEL: EndDialog(dialog, 0); return true;
    default: return false;
    }
}

bool ListFormatDlgProc(const Report& print, Window dialog, const Message& message) {
    switch (message.id) {
    case WM_INITDIALOG:
        PlaceDialogInWorkArea(dialog);
        SetChecked(dialog[FirstFormat]);
        return true;
    case WM_COMMAND: return RunFormatCommand(print, dialog, message.command());
    default: return false;
    }
}

} // namespace

void ChoosePrintFormat(Window owner) {
    DialogBox(PhoneListDialog(), owner, std::bind_front(ListFormatDlgProc, Report(PrintPhoneList)));
}

void ChoosePrintFormat(Window owner, const FollowUpFilter& filter) {
    // The filter is captured by reference, which holds because DialogBox doesn't return before the
    // dialog has ended.
    const Report print = [&](Window dialog, bool onePerPage) { PrintFollowUps(dialog, filter, onePerPage); };
    DialogBox(FollowUpDialog(), owner, std::bind_front(ListFormatDlgProc, print));
}

} // namespace kv::contacts
