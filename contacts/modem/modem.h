// Dialing through the modem, for every dialog that has a Dial button:
//
//     case WM_COMMNOTIFY: return HandleCommNotify(dialog);
//     ...
//     case IDC_NUMBER: UpdateDialButton(dialog[IDC_DIAL], dialog[IDC_NUMBER]); break;
//     case IDC_DIAL: DialFromEdit(dialog[IDC_DIAL], dialog[IDC_NUMBER]); break;
//     case IDCANCEL: AbortDial(dialog); EndDialog(dialog, 0); break;
//
// A dial keeps the windows alive while it waits, so the dialog's other commands run in the middle of it.
#pragma once

#include "platform/window/message.h"

#include <string_view>

namespace kv::contacts {

enum class DialOutcome {
    NotDialed, ///< No modem is set up, or the dialog is dialing already.
    Placed,
    Failed,  ///< The user has been told.
    Aborted, ///< The dialog may have ended: leave it alone.
};

/// Dials a number as the user wrote it, waits for the modem's answer and hangs up, with the button disabled
/// meanwhile. A failure is shown in the status line, or in a message box when there is none or a call
/// reminder is up.
DialOutcome DialNumber(Window dialButton, std::string_view number, Window statusLine = {});
/// Dials what an edit holds, and gives it the focus afterwards.
DialOutcome DialFromEdit(Window dialButton, Window numberEdit);
/// Enables the button while there is a number and no dial is under way.
void UpdateDialButton(Window dialButton, Window numberEdit);

/// Hangs up at once if the dialog is dialing, and answers whether it was. The dial then ends without a word.
bool AbortDial(Window dialog);
/// Drops what the modem sends while nobody waits for it. Always true.
bool HandleCommNotify(Window dialog);

} // namespace kv::contacts
