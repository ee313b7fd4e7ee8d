// The job inside which every report is printed. While it runs, only its Cancel button takes input.
#pragma once

#include "platform/print/document.h"
#include "platform/window/dialog.h"

#include <memory>
#include <optional>

namespace kv {

enum class PrintLayout {
    Report, ///< Two pages side by side on a landscape sheet, unless the paper is A5.
    Labels, ///< Portrait, one page to a sheet.
};

struct PrintJob {
    Window PrintOwner;
    Paper paper = Paper::Letter;
    bool TwoUp = false;
    bool leftMargin = false;
    /// Once the job is cancelled or has failed, what is drawn on it goes nowhere.
    PrintDocument PrinterDC;
    Window abortDialog;
    std::optional<ModalScope> modal;
};

/// Runs the printer setup first. Null when that is cancelled, and after a failure, which has been shown.
std::unique_ptr<PrintJob> StartPrintJob(Window owner, PrintLayout layout);
/// Ends the last sheet and sends the document off. Does nothing without a job, or for one that has stopped.
void EndPrintJob(std::unique_ptr<PrintJob> job);

/// False once the job is cancelled or has failed.
bool PrintingActive(const PrintJob& job);
/// This is where the windows are kept alive and Cancel is noticed. A failure is shown and stops the job.
void NewSheet(PrintJob& job);
/// Nothing of it will be printed.
void CancelPrintJob(PrintJob& job);

} // namespace kv
