/*
 * Decides at the start whether the program may go on. CheckLogin reads the stored code and asks
 * for a password unless that code is the one for no password. The logon dialog checks the text as
 * it is typed and ends with 1 for a match or 0 after the last failed attempt.
 */
#include "shell/app/login.h"

#include "shell/controls/boxes.h"
#include "shell/data/parameters.h"
#include "shell/data/tables.h"
#include "shell/support/text.h"
#include "shell/tools/tools.h"

namespace kv::shell {
namespace {

constexpr int AllowedAttempts = 3;

struct Logon {
    std::string storedCode;
    int attempts = 0;
};

// Runs on each change of the field, so a full-length entry is tested without a button. Shorter
// texts do not count as attempts; the third wrong one ends the dialog.
void TestPassword(Logon& logon, Window dialog) {
    const std::string typed = GetWindowText(dialog[LOGON::Password]);
    if (typed.size() != LOGON::PasswordLength)
        return;
    if (EncodePassword(typed) == logon.storedCode)
        EndDialog(dialog, 1);
    else if (++logon.attempts == AllowedAttempts)
        EndDialog(dialog, 0);
    else
        SetWindowText(dialog[LOGON::Password], "");
}

bool LogonDlgProc(Logon& logon, Window dialog, const Message& message) {
    if (message.id == WM_INITDIALOG)
        PlaceDialogAtTop(dialog);
    else if (message.id == WM_COMMAND && message.notification() == EN_CHANGE)
        TestPassword(logon, dialog);
    else
        return false;
    return true;
}

/// Nothing when it cannot be read, which must never pass for "no password".
std::optional<std::string> ReadStoredCode() {
    const TableView parameters(ParameterTable);
    return X4TOP(parameters) == R4SUCCESS ? std::optional(F4STR(parameters[KVPARAM::Password]))
                                          : std::nullopt;
}

bool ShowLogonDialog(Window owner, const std::string& storedCode) {
    return DialogBox(LOGON::Dialog(), owner, WithState(LogonDlgProc, storedCode)) != 0;
}

} // namespace

bool CheckLogin(Window mainWindow) {
    const std::optional<std::string> storedCode = ReadStoredCode();
    // An unreadable table ends the login without the caution below.
    if (!storedCode)
        return false;
    if (*storedCode == NoPasswordCode() || ShowLogonDialog(mainWindow, *storedCode))
        return true;
    ShowCaution(mainWindow, "Login Aborted");
    return false;
}

void PlaceDialogAtTop(Window dialog) {
    // The work area is relative to the main window, so it is converted to screen coordinates
    // first. MainWindow must already exist.
    const Rect area = ClientToScreen(MainWindow, WorkArea());
    MoveWindowTo(dialog, {area.centred(GetWindowRect(dialog).size()).x, area.y + 1});
}

} // namespace kv::shell
