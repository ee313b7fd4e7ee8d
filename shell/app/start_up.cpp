#include "shell/app/start_up.h"

#include "accessories/launcher/hot_menu.h"
#include "accessories/world_time/analog_clock.h"
#include "accessories/world_time/digital_clock.h"
#include "contacts/address_book/card_list.h"
#include "planner/calendar/calendar.h"
#include "planner/followup/notepad_page.h"
#include "planner/todo/task_sheet.h"
#include "platform/system/process.h"
#include "platform/window/loop.h"
#include "resources/pictures.h"
#include "resources/shared.h"
#include "shell/app/login.h"
#include "shell/app/main_window.h"
#include "shell/app/reorganize_dialog.h"
#include "shell/app/session.h"
#include "shell/app/toolbar.h"
#include "shell/app/user_directory.h"
#include "shell/controls/boxes.h"
#include "shell/controls/calendar_popup.h"
#include "shell/data/shared_tables.h"
#include "shell/support/dates.h"
#include "shell/tools/tools.h"

#include <cstdlib>
#include <memory>
#include <optional>
#include <set>
#include <utility>

namespace kv::shell {
namespace {

constexpr Milliseconds LockRetryPause(50);

void ShowEngineError(const std::string& message) {
    // The clock and the painters go on behind the box, and may meet the same trouble again.
    static std::set<std::string> showing;
    if (!showing.insert(message).second)
        return;
    ShowMessageBox(GetActiveWindow(), message, "CODEBASE ERROR");
    showing.erase(message);
}

/// A wait for a record that another copy of the program, or another program, is changing. From its first
/// moment the program's windows take no input, so that nothing given meanwhile is done once the wait is over.
/// After a while a box says what is waited for, and its Cancel gives the wait up.
struct LockWait {
    Milliseconds since;
    Window guard; ///< An invisible window that holds the input until the box is up.
    std::unique_ptr<ModalScope> guarding;
    Window box;
    std::unique_ptr<ModalScope> showing;
    bool givenUp = false;
};

constexpr Milliseconds QuietWait(1000);

std::optional<LockWait> lockWait;
/// How many waits run inside each other.
int lockWaitDepth = 0;

void EndLockWaitBox(LockWait& wait) {
    DestroyWindow(std::exchange(wait.box, {}));
    wait.showing.reset();
}

/// Once the program is idle outside every wait, the wait that went before is over.
void EndLockWait() {
    if (!lockWait || lockWaitDepth > 0)
        return;
    EndLockWaitBox(*lockWait);
    DestroyWindow(lockWait->guard);
    lockWait->guarding.reset();
    lockWait.reset();
}

void BeginLockWait() {
    LockWait& wait = lockWait.emplace();
    wait.since = GetTickCount();
    const Window active = GetActiveWindow();
    wait.guard = CreateDialog({.kind = DialogKind::Child}, active ? active : MainWindow,
                              [](Window, const Message&) { return false; });
    wait.guarding = std::make_unique<ModalScope>(wait.guard);
}

void ShowLockWaitBox(LockWait& wait) {
    // What was typed or clicked while nothing was shown was meant for the windows behind, not for Cancel.
    DiscardInput();
    wait.box = CreateDialog(KVWAIT::Dialog(CodeBaseSettings.lockedTable), MainWindow,
                            [](Window, const Message& message) {
                                if (message.id == WM_COMMAND && message.command() == IDCANCEL && lockWait)
                                    lockWait->givenUp = true;
                                return message.id == WM_COMMAND;
                            });
    wait.showing = std::make_unique<ModalScope>(wait.box);
    SetFocus(wait.box[IDCANCEL]);
}

/// Gives up this wait and every one that comes before the program is idle again, and says so once.
bool GiveUpLockWait(LockWait& wait) {
    if (wait.box) {
        EndLockWaitBox(wait);
        ShowEngineError(CodeBaseSettings.lockedTable +
                        ".DFT was not changed: another user is changing the entry");
    }
    return false;
}

bool WaitForOtherCopy() {
    if (!lockWait)
        BeginLockWait();
    LockWait& wait = *lockWait;
    if (wait.givenUp)
        return false;
    ++lockWaitDepth;
    D4RELEASE_RECORDS(CodeBaseSettings); // The other copy may be waiting for one of ours.
    if (!wait.box && GetTickCount() - wait.since >= QuietWait)
        ShowLockWaitBox(wait);
    bool goesOn = true;
    if (wait.box) {
        DispatchUntil([&] { return wait.givenUp; }, LockRetryPause);
        goesOn = !IsSessionEnding();
    } else {
        const WaitCursor hourglass;
        goesOn = DispatchWithoutInput(LockRetryPause);
    }
    // The box about giving up dispatches too, and the wait is not over before it is gone.
    goesOn = wait.givenUp ? GiveUpLockWait(wait) : goesOn;
    --lockWaitDepth;
    return goesOn;
}

void RestTables(bool noDialogIsUp) {
    EndLockWait();
    if (noDialogIsUp)
        D4RELEASE_RECORDS(CodeBaseSettings);
    D4SYNC(CodeBaseSettings);
}

void SetUpEngine() {
    D4INIT(CodeBaseSettings);
    CodeBaseSettings.safety = false;
    CodeBaseSettings.reportError = ShowEngineError;
    CodeBaseSettings.waitForLock = WaitForOtherCopy;
    SetIdleHandler(RestTables);
}

void RegisterWindowClasses() {
    RegisterMainWindowClass();
    RegisterToolbarClasses();
    RegisterCalendarPopupClass();
    accessories::RegisterWorldTimeClasses();
    accessories::RegisterHotMenuClass();
    accessories::RegisterAnalogClockClass();
    RegisterDropDownCalendarClass();
    RegisterProgressBarClass();
    planner::RegisterTimePlannerClasses();
    planner::RegisterToDoClasses();
    planner::RegisterFollowUpPageClass();
    contacts::RegisterCardListClass();
}

/// False when the program must end.
bool StartSession() {
    if (!ChooseDataDirectory(MainWindow) || !OpenSession())
        return false;
    if (!ReorganizePending) {
        RunLightReorganization();
        PrepareToday();
    }
    SetWindowText(MainWindow, "Korvane for Windows ");
    accessories::CreateHotMenuWindow(MainWindow);
    LoggedIn = CheckLogin(MainWindow);
    if (LoggedIn && ReorganizePending)
        PostMessage(MainWindow, {WM_RUN_PENDING_REORGANIZE});
    return LoggedIn;
}

void RunMessageLoop() {
    while (const std::optional<Message> message = GetMessage()) {
        if (!TranslateAccelerator(AcceleratorWindow, CalcAccelerators(), *message) &&
            !IsDialogMessage(AcceleratorWindow, *message) && !IsDialogMessage(SecondaryDialog, *message) &&
            !IsDialogMessage(ActiveModuleDialog, *message))
            DispatchMessage(*message);
    }
}

} // namespace

int WinMain() {
    const Application application("korvane");
    RegisterBwccClasses();
    RegisterProgramPictures();
    const InstanceLock instance("KVWIN");
    if (instance.isHeldElsewhere()) {
        ShowError({}, "Application already Running ");
        return EXIT_SUCCESS;
    }

    const Library hot("hot.dll");
    if (!hot.isLoaded())
        return EXIT_SUCCESS;

    SetUpEngine();
    RegisterWindowClasses();
    ReadInternationalSettings();
    WorkingDate = A4TODAY();
    LoggedIn = ModuleOpen = false;
    OpenMainWindow();
    if (!StartSession())
        PostCommand(MainWindow, CMD_EXIT);
    RunMessageLoop();
    return D4CLOSE_ALL(CodeBaseSettings) == R4SUCCESS ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace kv::shell
