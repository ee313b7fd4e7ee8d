#include "shell/app/reorganize_dialog.h"

#include "shell/controls/boxes.h"
#include "shell/data/parameters.h"
#include "shell/data/reorganize.h"
#include "shell/reminders/reminders.h"
#include "shell/support/dates.h"
#include "shell/tools/tools.h"

namespace kv::shell {
namespace {

constexpr MessageId WM_START_REORGANIZE = WM_USER + 7;

Result IndexTickWndProc(Window bar, const Message& message) {
    if (message.id == WM_PAINT) {
        const Rect client = GetClientRect(bar);
        message.canvas().fill({0, 0, static_cast<int>(client.width * WindowData<double>(bar)), client.height},
                              colour::Blue);
    }
    return DefWindowProc(bar, message);
}

void DrawProgress(Window dialog, const std::string& subject, double done) {
    SetWindowText(dialog[RE_ORGN::Subject], subject);
    WindowData<double>(dialog[RE_ORGN::Bar]) = done;
    InvalidateWindow(dialog[RE_ORGN::Bar]);
    UpdateWindows();
}

void Reorganize(Window dialog) {
    const WaitCursor hourglass;
    ReorganizeAllTables(Reorganization::Full,
                        {.showProgress = [&](const std::string& subject,
                                             double done) { DrawProgress(dialog, subject, done); },
                         .showError = [&](const std::string& message) { ShowError(dialog, message); }});
    WorkingDate = A4TODAY();
    std::ignore = WriteParameters({{KVPARAM::ReorganizationDate, WorkingDate}});
    EndDialog(dialog, 1);
}

bool ReorganizeDlgProc(Window dialog, const Message& message) {
    switch (message.id) {
    case WM_INITDIALOG:
        CenterDialogInWorkArea(dialog);
        PostMessage(dialog, {WM_START_REORGANIZE});
        return true;
    case WM_START_REORGANIZE: Reorganize(dialog); return true;
    default: return false;
    }
}

} // namespace

void RegisterProgressBarClass() {
    RegisterClass({std::string(RE_ORGN::BarClass), IndexTickWndProc, colour::White});
}

void ReorganizeTablesDialog(Window owner) {
    const ReminderPause pause;
    DialogBox(RE_ORGN::Dialog(), owner, ReorganizeDlgProc);
}

void RunLightReorganization() {
    ReorganizeAllTables(Reorganization::Light,
                        {.showProgress = [](const std::string&, double) {},
                         .showError = [](const std::string& message) { ShowError({}, message); }});
}

} // namespace kv::shell
