/*
 * Carries a print job from the printer setup to the finished document, with a Cancel dialog up
 * meanwhile. Whether the document is open is the one state all the functions go by: cancelling
 * discards it, and asking for a sheet or ending the job first lets waiting messages through and
 * then looks at it again. A caller starts the job, asks for sheets while it is active, and ends
 * it.
 */
#include "shell/print/print_job.h"

#include "platform/window/loop.h"
#include "resources/printing.h"
#include "shell/controls/boxes.h"
#include "shell/print/printer_setup.h"
#include "shell/tools/tools.h"

namespace kv {
namespace {

bool ABORTDLG(PrintJob& job, Window dialog, const Message& message) {
    switch (message.id) {
    case WM_INITDIALOG: CenterDialogInWorkArea(dialog); return true;
    // The command's id is not looked at: whatever the dialog sends cancels the job.
    case WM_COMMAND: CancelPrintJob(job); return true;
    default: return false;
    }
}

void CloseAbortDialog(PrintJob& job) {
    DestroyWindow(job.abortDialog);
    job.modal.reset();
}

/// Handles what is waiting, Cancel among it, and answers whether the job goes on.
bool ABORTPROC(PrintJob& job) {
    // Dispatching may run ABORTDLG and cancel this very job, so the state is asked for again at
    // the end.
    if (PrintingActive(job))
        DispatchPending();
    if (IsSessionEnding())
        CancelPrintJob(job);
    return PrintingActive(job);
}

void ShowPrintFailure(PrintJob& job) {
    CloseAbortDialog(job);
    ShowError(job.PrintOwner, "Error While Printing");
}

/// Null when the default printer cannot take a document.
std::unique_ptr<PrintJob> CreatePrinterDC(Window owner, PrintLayout layout) {
    const WaitCursor hourglass;
    const std::optional<Printer> printer = ReadDefaultPrinter();
    if (!printer)
        return nullptr;
    const PrinterSettings settings = CopyPrinterSettings(*printer);
    // A report on Letter gets two pages on a landscape sheet; a report on A5, and labels on any
    // paper, get one page in portrait.
    const bool twoUp = layout == PrintLayout::Report && settings.paper != Paper::A5;
    std::unique_ptr<PrintJob> job(
        new PrintJob{.PrintOwner = owner,
                     .paper = settings.paper,
                     .TwoUp = twoUp,
                     .leftMargin = HasLeftMargin(),
                     .PrinterDC = {"Korvane", *printer, settings,
                                   twoUp ? Orientation::Landscape : Orientation::Portrait}});
    return PrintingActive(*job) ? std::move(job) : nullptr;
}

} // namespace

std::unique_ptr<PrintJob> StartPrintJob(Window owner, PrintLayout layout) {
    if (!OpenPrinterSetupDialog(owner))
        return nullptr;
    std::unique_ptr<PrintJob> job = CreatePrinterDC(owner, layout);
    if (!job) {
        ShowMessageBox(owner, "Printing Interrupted", "");
        return nullptr;
    }
    // The dialog keeps a reference to the job, which therefore has to stay at its place on the
    // heap. Handing the unique_ptr on does not move it.
    job->abortDialog = CreateDialog(AbortDlg::Dialog(), owner, std::bind_front(ABORTDLG, std::ref(*job)));
    job->modal.emplace(job->abortDialog);
    UpdateWindows();
    return job;
}

void EndPrintJob(std::unique_ptr<PrintJob> job) {
    if (!job || !ABORTPROC(*job))
        return;
    // The job dies with this call, so both outcomes close the dialog that refers to it.
    if (job->PrinterDC.finish())
        CloseAbortDialog(*job);
    else
        ShowPrintFailure(*job);
}

bool PrintingActive(const PrintJob& job) {
    return job.PrinterDC.isOpen();
}

void NewSheet(PrintJob& job) {
    // A job cancelled during the dispatch gets no new sheet and no error message.
    if (ABORTPROC(job) && !job.PrinterDC.newSheet())
        ShowPrintFailure(job);
}

void CancelPrintJob(PrintJob& job) {
    job.PrinterDC.discard();
    CloseAbortDialog(job);
}

} // namespace kv
