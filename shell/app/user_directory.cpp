#include "shell/app/user_directory.h"

#include "platform/system/charset.h"
#include "platform/system/drives.h"
#include "platform/system/files.h"
#include "platform/system/process.h"
#include "shell/app/login.h"
#include "shell/controls/boxes.h"
#include "shell/data/directory.h"
#include "shell/data/parameters.h"
#include "shell/data/tables.h"
#include "shell/support/text.h"
#include "shell/tools/tools.h"

namespace kv::shell {
namespace {

/// Asks the directory that the program was started in, or else its own. Nothing when that fails.
std::optional<bool> IsSharedInstallation() {
    SetDataDirectory(GetCurrentDirectory());
    if (!TableExists(ParameterTable))
        SetDataDirectory(GetProgramDirectory());
    if (!LoadParameters())
        return std::nullopt;
    return UpperCase(ReadParameterChar(KVPARAM::InstallationType)) == 'N';
}

bool IsUserDataDirectory(const std::string& path) {
    return IsWritableFile(JoinPath(path, "KVPARAM.DFT"));
}

std::optional<std::string> FindUserDirectory(const std::string& userName) {
    if (EqualsNoCase(userName, "SERVER"))
        return GetProgramDirectory();
    if (!IsValidFileName("KV" + userName))
        return std::nullopt;
    for (const char drive : ListDrives()) {
        const std::string path = drive + (":\\KV" + userName);
        if (drive >= 'C' && IsUserDataDirectory(path))
            return path;
    }
    return std::nullopt;
}

bool RunUserCommand(Window dialog, int command) {
    const Window edit = dialog[KVUSRDIR::UserName];
    const std::string userName = Trim(GetWindowText(edit));
    if (command == KVUSRDIR::UserName) {
        EnableWindow(dialog[IDOK], !userName.empty());
    } else if (command == IDCANCEL) {
        EndDialog(dialog, 0);
    } else if (const std::optional<std::string> directory = FindUserDirectory(userName)) {
        SetDataDirectory(*directory);
        EndDialog(dialog, 1);
    } else {
        ShowCaution(dialog, "Illegal User");
        FocusAndSelect(edit);
    }
    return true;
}

bool UserDirectoryDlgProc(Window dialog, const Message& message) {
    switch (message.id) {
    case WM_INITDIALOG:
        PlaceDialogAtTop(dialog);
        EnableWindow(dialog[IDOK], false);
        return true;
    case WM_COMMAND: return RunUserCommand(dialog, message.command());
    default: return false;
    }
}

bool AskUserDirectory(Window mainWindow) {
    return DialogBox(KVUSRDIR::Dialog(), mainWindow, UserDirectoryDlgProc) != 0;
}

} // namespace

bool ChooseDataDirectory(Window mainWindow) {
    const std::optional<bool> shared = IsSharedInstallation();
    SetDataDirectory(GetProgramDirectory());
    if (!shared || (*shared && !AskUserDirectory(mainWindow)))
        return false;
    ChangeToDataDirectory();
    return true;
}

} // namespace kv::shell
