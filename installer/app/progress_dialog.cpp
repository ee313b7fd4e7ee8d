/*
 * Unpacks behind a modal progress dialog, inside a single message handler. Initialising the dialog
 * posts WM_START_UNPACKING, and Unpack then alternates installation steps with ShowProgress, which
 * dispatches waiting messages so that Cancel is noticed between steps. The handlers share the
 * Unpacking record that RunInstallation owns.
 */
#include "installer/app/progress_dialog.h"

#include "platform/system/charset.h"
#include "platform/window/loop.h"
#include "resources/installer.h"

namespace kv::installer {
namespace {

constexpr MessageId WM_START_UNPACKING = WM_USER + 2;

struct Unpacking {
    Installation& installation;
    const std::function<void()>& onStep;
    std::optional<InstallFailure> failure;
    bool cancelled = false;
};

void DrawInstallProgress(const Canvas& canvas, const Rect& bar, int percent) {
    if (percent == 0)
        return;
    const Rect painted{bar.x, bar.y, bar.width * percent / 100, bar.height};
    const std::string text = Format("%d%%", percent);
    // Drawn twice, so that the text turns from blue to white where the edge of the filled part
    // crosses it. A bar 200 wide at 40 percent is filled for 80.
    canvas.textIn(bar, text, colour::Blue, DT_CENTER);
    canvas.fill(painted, colour::Blue);
    canvas.clippedTo(painted).textIn(bar, text, colour::White, DT_CENTER);
}

Result TickBlockWndProc(Window bar, const Message& message) {
    if (message.id == WM_PAINT)
        DrawInstallProgress(message.canvas(), GetClientRect(bar), WindowData<int>(bar));
    return DefWindowProc(bar, message);
}

void ShowProgress(const Unpacking& work, Window dialog) {
    const Progress& progress = work.installation.progress();
    SetWindowText(dialog[INSTSCRN::Status], progress.status);
    WindowData<int>(dialog[INSTSCRN::Bar]) = progress.percent;
    InvalidateWindow(dialog[INSTSCRN::Bar]);
    work.onStep();
    UpdateWindows();
    // This can enter ProgressDlgProc again and set cancelled while Unpack is still running.
    DispatchPending();
}

void Unpack(Unpacking& work, Window dialog) {
    const WaitCursor hourglass;
    ShowProgress(work, dialog);
    // A step is not interrupted: Cancel takes effect before the next one, and after the last step
    // it changes nothing.
    while (!work.installation.isComplete() && !work.failure && !work.cancelled && !IsSessionEnding()) {
        work.failure = work.installation.runStep();
        ShowProgress(work, dialog);
    }
    EndDialog(dialog, 1);
}

bool ProgressDlgProc(Unpacking& work, Window dialog, const Message& message) {
    switch (message.id) {
    case WM_INITDIALOG: PostMessage(dialog, {WM_START_UNPACKING}); return true;
    case WM_START_UNPACKING: Unpack(work, dialog); return true;
    // Combined with the old value, so that a later command cannot undo a Cancel.
    case WM_COMMAND: work.cancelled |= message.command() == IDCANCEL; return true;
    default: return false;
    }
}

} // namespace

void RegisterTickBlockClass() {
    RegisterClass({std::string(INSTSCRN::BarClass), TickBlockWndProc, colour::White});
}

std::optional<InstallFailure> RunInstallation(Window owner, Installation& installation,
                                              const std::function<void()>& onStep) {
    Unpacking work{installation, onStep};
    DialogBox(INSTSCRN::Dialog(), owner, std::bind_front(ProgressDlgProc, std::ref(work)));
    // Nothing can also mean cancelled, so the caller has to ask isComplete.
    return work.failure;
}

} // namespace kv::installer
