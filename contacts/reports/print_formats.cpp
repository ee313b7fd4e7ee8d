/*
 * Runs the dialog that picks one of the address book's printed forms. A click on a format goes to
 * ChooseFormat, which shows or hides the two month lists. OK goes to PrintChosenFormat, which
 * reads the checked button and calls the matching report with the dialog as owner. The CardSource
 * is copied into the dialog procedure, so one source serves all prints made while the dialog is
 * open.
 */
#include "contacts/reports/print_formats.h"

#include "contacts/reports/address_reports.h"
#include "contacts/reports/birthday_reports.h"
#include "contacts/reports/label_options.h"
#include "resources/printing.h"
#include "shell/controls/layout.h"
#include "shell/support/dates.h"
#include "shell/tools/tools.h"

namespace kv::contacts {
namespace {

using namespace ADDR_PRINT;

bool InitPrintFormats(const CardSource& PrintFormatsBook, Window dialog) {
    PlaceDialogInWorkArea(dialog);
    SetChecked(dialog[PhoneIndex]);
    // The two birthday reports are given just the book of the source and not its mode, and are
    // offered for LIST_NORMAL alone.
    EnableControls(dialog, {Birthdays, Anniversaries}, PrintFormatsBook.mode == LIST_NORMAL);
    return true;
}

void FillMonthList(Window list) {
    // The list is refilled whenever its format is chosen, so old rows have to go first and an
    // earlier choice of month is lost.
    ListClear(list);
    // AllMonths both ends this loop and serves as the data of the "All" row, so a row's data can
    // go straight into BirthdayListMonth.
    for (int month = 1; month < AllMonths; ++month)
        ListAdd(list, MonthName(month).substr(0, 3), month);
    ListAdd(list, "All", AllMonths);
    // Finds the row by its data: in March the row with 3 is selected.
    ListSelect(list, ListFindData(list, A4MONTH(A4TODAY())));
}

void OfferMonths(Window list, bool offer) {
    ShowWindow(list, offer);
    if (offer) {
        FillMonthList(list);
        SetFocus(list);
    }
}

void ChooseFormat(Window dialog, int format) {
    // Both lists are set on each click, so a change from Birthdays to Labels hides the month list
    // again.
    OfferMonths(dialog[BirthdayMonth], format == Birthdays);
    OfferMonths(dialog[AnniversaryMonth], format == Anniversaries);
}

void PrintChosenFormat(const CardSource& PrintFormatsBook, Window dialog) {
    const auto month = [&](Control list) { return static_cast<int>(ListSelectedData(dialog[list])); };
    // The buttons are tried in turn, and Labels is what remains when none of the five tested here
    // is checked. Cancel in the label options then prints nothing.
    if (IsChecked(dialog[PhoneIndex]))
        PrintAddressBook(dialog, PrintFormatsBook, AddressReport::PhoneIndex);
    else if (IsChecked(dialog[Directory]))
        PrintAddressBook(dialog, PrintFormatsBook, AddressReport::AddressDirectory);
    else if (IsChecked(dialog[CompleteContacts]))
        PrintAddressBook(dialog, PrintFormatsBook, AddressReport::CompleteContacts);
    else if (IsChecked(dialog[Birthdays]))
        PrintBirthdayList(dialog, BirthdayListMonth{PrintFormatsBook.book, Birthday, month(BirthdayMonth)});
    else if (IsChecked(dialog[Anniversaries]))
        PrintBirthdayList(dialog,
                          BirthdayListMonth{PrintFormatsBook.book, Anniversary, month(AnniversaryMonth)});
    else if (const std::optional<LabelOptions> options = OpenLabelOptions(dialog))
        PrintMailingLabels(dialog, PrintFormatsBook, *options);
}

bool RunPrintFormatsCommand(const CardSource& PrintFormatsBook, Window dialog, int command) {
    switch (command) {
    case PhoneIndex:
    case Directory:
    case CompleteContacts:
    case Birthdays:
    case Anniversaries:
    case Labels: ChooseFormat(dialog, command); return true;
    case IDOK: PrintChosenFormat(PrintFormatsBook, dialog); return true;
    case IDCANCEL: EndDialog(dialog, 0); return true;
    default: return false;
    }
}

bool PrintFormatsDlgProc(const CardSource& PrintFormatsBook, Window dialog, const Message& message) {
    switch (message.id) {
    case WM_INITDIALOG: return InitPrintFormats(PrintFormatsBook, dialog);
    case WM_COMMAND: return RunPrintFormatsCommand(PrintFormatsBook, dialog, message.command());
    default: return false;
    }
}

} // namespace

void OpenPrintFormats(Window owner, const CardSource& PrintFormatsBook) {
    DialogBox(Dialog(), owner, std::bind_front(PrintFormatsDlgProc, PrintFormatsBook));
}

} // namespace kv::contacts
