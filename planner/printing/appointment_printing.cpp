/*
 * Runs the dialog that prints a day sheet, a month planner or a list of appointments. The checked
 * radio button decides twice: on a click it enables or disables the date fields, and on OK it
 * selects the print. Only Cancel ends the dialog.
 */
#include "planner/printing/appointment_printing.h"

#include "contacts/reports/appointment_reports.h"
#include "contacts/reports/print_page.h"
#include "planner/month_sheet/month_sheet.h"
#include "resources/printing.h"
#include "shell/controls/boxes.h"
#include "shell/controls/date_field.h"
#include "shell/controls/layout.h"
#include "shell/support/dates.h"
#include "shell/tools/tools.h"

namespace kv::planner {
namespace {

using namespace APPOINTDATEPRN;

void PrintMonthPlanner(Window owner) {
    constexpr int Inset = 10;
    // Summarized once, before printing starts; the callback only paints it onto the page it is
    // given.
    const MonthSummary month = SummarizeMonth(PlannerDate);
    contacts::PrintReport(owner, [&](const contacts::PrintPage& page) {
        // The inset of 10, a tenth of an inch, keeps the frame's right and bottom lines inside the
        // page.
        const Rect area =
            Rect::fromEdges(page.LeftMargin, 0, page.RightEdge - Inset, page.PageBottom - Inset);
        PaintMonthCalendar(page.job.PrinterDC.canvas(), area, month, Medium::Paper);
    });
}

void PrintDateRange(Window dialog) {
    const std::string from = GetWindowText(dialog[From]);
    const std::string to = GetWindowText(dialog[To]);
    // Compared as text, which matches the order of time only for dates written year first, with
    // fixed widths. Equal dates pass.
    if (to < from) {
        ShowCaution(dialog, "To Date should not be less than From Date");
        SetFocus(dialog[To]);
    } else {
        contacts::PrintAppointments(dialog, from, to);
    }
}

// The list is the remaining case, so it needs no test of its own.
void PrintChoice(Window dialog) {
    if (IsChecked(dialog[MonthPlanner]))
        PrintMonthPlanner(dialog);
    else if (IsChecked(dialog[Schedule]))
        contacts::PrintDaySheet(dialog, WorkingDate);
    else
        PrintDateRange(dialog);
}

bool InitAppointmentPrint(Window dialog) {
    PlaceDialogInWorkArea(dialog);
    SetWindowText(dialog[From], WorkingDate);
    SetWindowText(dialog[To], WorkingDate);
    SetDropDownCalendarPlacement(dialog[From], CalendarPlacement::AboveLeft);
    SetDropDownCalendarPlacement(dialog[To], CalendarPlacement::AboveRight);
    SetChecked(dialog[Schedule]);
    // Matches the Schedule button checked above, which uses no range. Whoever changes the starting
    // choice must change this too.
    EnableControls(dialog, {From, To}, false);
    return true;
}

bool RunAppointmentPrintCommand(Window dialog, int command) {
    switch (command) {
    case Schedule:
    case MonthPlanner:
    // The three buttons share this line: From and To are enabled for the list and disabled for the
    // other two.
    case AppointmentList: EnableControls(dialog, {From, To}, command == AppointmentList); return true;
    case IDOK: PrintChoice(dialog); return true;
    case IDCANCEL: EndDialog(dialog, 0); return true;
    default: return false;
    }
}

bool AppointmentPrintDlgProc(Window dialog, const Message& message) {
    switch (message.id) {
    case WM_INITDIALOG: return InitAppointmentPrint(dialog);
    case WM_COMMAND: return RunAppointmentPrintCommand(dialog, message.command());
    default: return false;
    }
}

} // namespace

void OpenAppointmentPrintDialog(Window owner) {
    DialogBox(Dialog(), owner, AppointmentPrintDlgProc);
}

} // namespace kv::planner
