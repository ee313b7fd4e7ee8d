/*
 * Asks for the directory to install in and makes it. The network dialog builds the path from a
 * drive and a kind of module, with a user name for a user module, while the single-user dialog
 * takes a typed path. The handlers share one DirectoryState, which AskInstallationDirectory owns
 * while the modal dialog runs. OK leads to AcceptDirectory, which closes the dialog only when
 * making the directory raised no problem, so a refused target leaves the user there to correct it.
 */
#include "installer/app/directory_dialog.h"

#include "installer/app/message_box.h"
#include "installer/model/target.h"
#include "platform/system/charset.h"
#include "platform/system/drives.h"
#include "resources/installer.h"
#include "shell/support/text.h"

namespace kv::installer {
namespace {

using DIRECTORY::Target;
using namespace LAN_DIR;

struct DirectoryState {
    bool network = false;
    InstallChoice choice;
};

char SelectedDrive(Window dialog) {
    return static_cast<char>(ListSelectedData(dialog[Drives]));
}

void ShowModuleGroups(Window dialog, bool serverModule) {
    for (const int id : {int{TargetFrame}, int{Target}})
        ShowWindow(dialog[id], serverModule);
    for (const int id : {UserNameFrame, UserName})
        ShowWindow(dialog[id], !serverModule);
}

void UpdateOkForModule(const DirectoryState& state, Window dialog) {
    EnableWindow(dialog[IDOK], state.choice.fullInstall || !IsBlank(GetWindowText(dialog[UserName])));
}

void ChooseModule(DirectoryState& state, Window dialog, bool serverModule) {
    state.choice.fullInstall = serverModule;
    SetChecked(dialog[serverModule ? ServerModule : UserModule]);
    ShowModuleGroups(dialog, serverModule);
    UpdateOkForModule(state, dialog);
}

void ChooseDrive(const DirectoryState& state, Window dialog) {
    // The text shows the server's path, which needs only the drive. A user's path is put together
    // later, in AcceptDirectory.
    SetWindowText(dialog[Target], ServerTarget(SelectedDrive(dialog)));
    if (!state.choice.fullInstall)
        FocusAndSelect(dialog[UserName]);
    EnableWindow(dialog[IDOK], state.choice.fullInstall);
}

void FocusOnChoice(const DirectoryState& state, Window dialog) {
    if (state.network && state.choice.fullInstall)
        SetFocus(dialog[Drives]);
    else
        FocusAndSelect(dialog[state.network ? int{UserName} : int{Target}]);
}

void InitDirectoryDialog(DirectoryState& state, Window dialog) {
    if (state.network) {
        // Each entry carries its letter as data for SelectedDrive and shows it in lower case: 'C'
        // appears as "[-c-]".
        for (const char letter : ListDrives()) {
            if (LetterToDrive(letter) != 0)
                ListAdd(dialog[Drives], Format("[-%c-]", letter - 'A' + 'a'), letter);
        }
        // Selected before the calls below, because ChooseDrive reads the letter back from the
        // selection.
        ListSelect(dialog[Drives], 0);
        ChooseModule(state, dialog, true);
        ChooseDrive(state, dialog);
    } else {
        SetWindowText(dialog[Target], SingleUserTarget());
    }
    FocusOnChoice(state, dialog);
}

void Refuse(const DirectoryState& state, Window dialog, TargetProblem problem) {
    MessageBox(dialog, DescribeTargetProblem(problem), "Caution", StopIcon);
    FocusOnChoice(state, dialog);
}

// Surrounding blanks and case do not count, so " b:" is refused at once as "B:". A longer path
// such as "A:\KV" passes here and is left to CreateTargetDirectory on OK.
void CheckTypedTarget(const DirectoryState& state, Window dialog) {
    const std::string typed = UpperCase(Trim(GetWindowText(dialog[Target])));
    const bool isFloppy = typed == "A:" || typed == "B:";
    EnableWindow(dialog[IDOK], !typed.empty() && !isFloppy);
    if (isFloppy)
        Refuse(state, dialog, TargetProblem::InvalidDrive);
}

void AcceptDirectory(DirectoryState& state, Window dialog) {
    // fullInstall starts as true and stays so in the single-user dialog, so its path is read from
    // the text as well.
    const std::optional<std::string> typed =
        state.choice.fullInstall ? GetWindowText(dialog[Target])
                                 : UserTarget(SelectedDrive(dialog), GetWindowText(dialog[UserName]));
    state.choice.targetDirectory = CleanTarget(typed.value_or(""));
    // When UserTarget gives nothing, that counts as CannotCreate and no directory is attempted.
    const std::optional<TargetProblem> problem =
        typed ? CreateTargetDirectory(state.choice.targetDirectory) : TargetProblem::CannotCreate;
    if (problem)
        Refuse(state, dialog, *problem);
    else
        EndDialog(dialog, 1);
}

void RunDirectoryCommand(DirectoryState& state, Window dialog, const Message& message) {
    const Notification notification = message.notification();
    switch (message.command()) {
    case Target:
        // In the network dialog this text follows the drive, and OK depends on the module and the
        // user name instead.
        if (notification == EN_CHANGE && !state.network)
            CheckTypedTarget(state, dialog);
        break;
    case UserName:
        if (notification == EN_CHANGE)
            UpdateOkForModule(state, dialog);
        break;
    case Drives:
        if (notification == LBN_SELCHANGE || notification == LBN_DBLCLK)
            ChooseDrive(state, dialog);
        break;
    case ServerModule:
    case UserModule: ChooseModule(state, dialog, message.command() == ServerModule); break;
    case IDOK: AcceptDirectory(state, dialog); break;
    case IDCANCEL: EndDialog(dialog, 0); break;
    default: break;
    }
}

bool DirectoryDlgProc(DirectoryState& state, Window dialog, const Message& message) {
    switch (message.id) {
    case WM_INITDIALOG: InitDirectoryDialog(state, dialog); return true;
    case WM_COMMAND: RunDirectoryCommand(state, dialog, message); return true;
    default: return false;
    }
}

} // namespace

std::optional<InstallChoice> AskInstallationDirectory(Window owner, bool network) {
    // Bound by reference below; bind_front would otherwise keep a copy, and the choice made in the
    // dialog would be lost.
    DirectoryState state{.network = network};
    if (DialogBox(network ? LAN_DIR::Dialog() : DIRECTORY::Dialog(), owner,
                  std::bind_front(DirectoryDlgProc, std::ref(state))) == 0)
        return std::nullopt;
    return state.choice;
}

} // namespace kv::installer
