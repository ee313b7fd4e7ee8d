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
#include <set>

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

bool WaitForOtherCopy() {
    const WaitCursor hourglass;
    D4RELEASE_RECORDS(CodeBaseSettings); // The other copy may be waiting for one of ours.
    return DispatchWithoutInput(LockRetryPause);
}

void RestTables(bool noDialogIsUp) {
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
