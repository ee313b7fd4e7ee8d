/*
 * Drives the installation from the main window. WinMain posts WM_START_INSTALL, and its handler
 * runs RunInstaller from start to end, with modal dialogs over the window. The Backdrop kept in
 * the window's data is what the installation shares with WM_PAINT: ShowBackdrop replaces it and
 * asks for a repaint. RunInstaller's answer decides whether the window closes at once or stays
 * until the user closes it.
 */
#include "installer/app/main_window.h"

#include "installer/app/backdrop.h"
#include "installer/app/directory_dialog.h"
#include "installer/app/message_box.h"
#include "installer/app/progress_dialog.h"
#include "installer/model/program_group.h"
#include "installer/model/target.h"
#include "platform/bwcc/bwcc.h"
#include "platform/system/drives.h"
#include "platform/system/files.h"
#include "platform/system/process.h"
#include "platform/window/loop.h"
#include "resources/pictures.h"

#include <cstdlib>

namespace kv::installer {
namespace {

constexpr std::string_view ClassName = "Korvane#Inst";
constexpr MessageId WM_START_INSTALL = WM_USER + 1;

void ShowBackdrop(Window window, Backdrop backdrop) {
    // Replaces the whole record, so fields that the caller leaves out return to their defaults: a
    // backdrop with only a notice shows no modules.
    WindowData<Backdrop>(window) = std::move(backdrop);
    InvalidateWindow(window);
}

/// Nothing when there is nothing to install from, or the user does not want to.
std::optional<InstallChoice> ChooseInstallation(Window window) {
    if (!IsInstallationDisk(GetCurrentDirectory())) {
        MessageBox(window, "Installation Disk Missing", "Error", StopIcon);
        return std::nullopt;
    }
    EngineSettings settings;
    D4INIT(settings);
    settings.autoOpen = false;
    settings.reportError = [window](const std::string& problem) {
        MessageBox(window, problem, "CODEBASE ERROR", StopIcon);
    };
    // No answer is passed on as no choice, just like Cancel; otherwise true picks the network
    // dialog and false the single-user one.
    const std::optional<bool> network = IsNetworkInstallationDisk(settings);
    return network ? AskInstallationDirectory(window, *network) : std::nullopt;
}

/// False when it has left nothing behind, not even the directory.
bool Install(Window window, const std::string& sourceDirectory, const InstallChoice& choice) {
    const std::string& target = choice.targetDirectory;
    // Held in an optional so that reset can run the destructor's cleanup early.
    std::optional<Installation> installation(std::in_place, sourceDirectory, target, choice.fullInstall);
    // A shortage skips RunInstallation altogether. The directory already exists by then, and the
    // reset below removes it.
    const std::optional<std::string> shortage = CheckFreeBytes(target[0], GetFreeBytes(target));
    const std::optional<InstallFailure> failure =
        shortage ? InstallFailure{"Disk Space", *shortage} : RunInstallation(window, *installation, [&] {
            ShowBackdrop(window, {installation->progress().modules});
        });
    if (installation->isComplete())
        return true;

    // The files and the directory go now, before the user reads that nothing has been installed.
    installation.reset();
    ShowBackdrop(window, {.notice = (failure ? failure->text + "\n\n" : "") +
                                    "Korvane has not been installed. Close this window, and try again."});
    // A cancelled installation has no failure, so it gets the notice but no box.
    if (failure)
        MessageBox(window, failure->text, failure->caption, shortage ? InformationIcon : StopIcon);
    return false;
}

/// False when no item was acknowledged.
bool MakeProgramGroup(Window window, const std::string& targetDirectory) {
    std::optional<DdeConversation> server = ConnectToProgramManager();
    if (!server) {
        MessageBox(window, "Cannot establish DDE link to DDE Server.", "Error", WarningIcon);
        return false;
    }
    // One acknowledged item is enough for success, and each refused one gets its own box. With one
    // of four items refused, the user sees one box and the answer is true.
    bool acknowledged = false;
    for (const GroupItem& item : ProgramGroupItems(targetDirectory)) {
        if (AddProgramManagerItem(*server, item))
            acknowledged = true;
        else
            MessageBox(window, "Programm Manager DDE Ausf\xFChrung fehlgeschlagen.", "Fehler", WarningIcon);
    }
    return acknowledged;
}

/// True when the installer ends by itself; after a failure it waits to be closed.
bool RunInstaller(Window window) {
    // Read before any dialog opens, so that the later steps do not depend on what the current
    // directory has become.
    const std::string sourceDirectory = GetCurrentDirectory();
    const std::optional<InstallChoice> choice = ChooseInstallation(window);
    if (!choice)
        return true;
    if (!Install(window, sourceDirectory, *choice))
        return false;
    ShowBackdrop(window, {.modules = Modules.size(), .finished = true});
    MessageBox(window,
               "Thank you for investing your time, money and effort to use the Korvane. "
               "We promise it will be of great service to you.",
               "Thank You!", StopIcon, BoxPlace::Foot);
    // A user module gets no program group. When the group of a full installation fails, the window
    // stays open although the files are in place.
    return !choice->fullInstall || MakeProgramGroup(window, choice->targetDirectory);
}

Result InstallWndProc(Window window, const Message& message) {
    switch (message.id) {
    case WM_START_INSTALL:
        // Destroying the window leads through WM_DESTROY to PostQuitMessage, which ends the loop
        // in WinMain.
        if (RunInstaller(window))
            DestroyWindow(window);
        break;
    case WM_PAINT:
        PaintBackdrop(message.canvas(), GetClientRect(window), WindowData<Backdrop>(window));
        break;
    case WM_CLOSE: DestroyWindow(window); break;
    case WM_DESTROY: PostQuitMessage(); break;
    default: return DefWindowProc(window, message);
    }
    return 0;
}

} // namespace

int WinMain() {
    const Application application("korvane-installer");
    RegisterBwccClasses();
    RegisterProgramPictures();
    // Held until WinMain returns, so a second installer is turned away for as long as this one
    // runs.
    const InstanceLock instance("INSTLKV");
    if (instance.isHeldElsewhere()) {
        MessageBox({}, "Application already running ", "Error", StopIcon);
        return EXIT_FAILURE;
    }

    RegisterClass({std::string(ClassName), InstallWndProc, BackdropColour});
    RegisterTickBlockClass();
    const Window window = CreateMainWindow(ClassName, "Korvane Installation", "todol");
    ShowMaximized(window);
    // Posted rather than called, so that the message loop is already running when the installation
    // starts.
    PostMessage(window, {WM_START_INSTALL});
    while (const std::optional<Message> message = GetMessage())
        DispatchMessage(*message);
    // Also the result after a failed or cancelled installation; only a second instance ends with
    // EXIT_FAILURE.
    return EXIT_SUCCESS;
}

} // namespace kv::installer
