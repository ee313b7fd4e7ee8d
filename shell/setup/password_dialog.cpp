/*
 * Asks for a new password twice and stores it in encoded form. Each change of a field is followed
 * as it happens: a full first field moves the focus on, and a full second one is compared at once.
 * OK makes the same comparison again, since it can be pressed at any time.
 */
#include "shell/setup/password_dialog.h"

#include "resources/settings.h"
#include "shell/controls/boxes.h"
#include "shell/data/parameters.h"
#include "shell/support/text.h"
#include "shell/tools/tools.h"

namespace kv::shell {
namespace {

using namespace SETPASS;

bool IsComplete(Window edit) {
    return GetWindowText(edit).size() == LOGON::PasswordLength;
}

// One message serves both a wrong length and two texts that differ. The first field is then
// selected, so that typing replaces it.
bool CheckPassword(Window dialog) {
    if (IsComplete(dialog[Password]) && GetWindowText(dialog[Verify]) == GetWindowText(dialog[Password]))
        return true;
    ShowCaution(dialog, "Invalid Password");
    FocusAndSelect(dialog[Password]);
    return false;
}

void FollowTyping(Window dialog, int edit) {
    if (!IsComplete(dialog[edit]))
        return;
    if (edit == Password)
        FocusAndSelect(dialog[Verify]);
    else if (!CheckPassword(dialog))
        SetWindowText(dialog[Verify], "");
}

bool SavePassword(Window dialog) {
    return CheckPassword(dialog) &&
           WriteParameters({{KVPARAM::Password, EncodePassword(GetWindowText(dialog[Password]))}});
}

bool RunPasswordCommand(Window dialog, const Message& message) {
    if (message.notification() == EN_CHANGE)
        FollowTyping(dialog, message.command());
    else if (message.command() == IDOK && SavePassword(dialog))
        EndDialog(dialog, 1);
    else if (message.command() == IDCANCEL)
        EndDialog(dialog, 0);
    return true;
}

bool PasswordDlgProc(Window dialog, const Message& message) {
    switch (message.id) {
    case WM_INITDIALOG: PlaceDialogInWorkArea(dialog); return true;
    case WM_COMMAND: return RunPasswordCommand(dialog, message);
    default: return false;
    }
}

} // namespace

bool OpenPasswordDialog(Window owner) {
    return DialogBox(Dialog(), owner, PasswordDlgProc) != 0;
}

} // namespace kv::shell
