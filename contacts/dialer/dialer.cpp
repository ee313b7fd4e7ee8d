#include "contacts/dialer/dialer.h"

#include "contacts/dialer/dial_list.h"
#include "contacts/model/dialer_display.h"
#include "contacts/modem/modem.h"
#include "resources/dialer.h"
#include "shell/tools/tools.h"

namespace kv::contacts {

using namespace DIAL;

namespace {

void ShowDisplay(const DialerDisplay& display, Window dialog) {
    SetWindowText(dialog[NumberLine], display.number);
    SetWindowText(dialog[DescriptionLine], display.description);
}

bool InitDialer(Window dialog) {
    PlaceDialogInWorkArea(dialog);
    SetHandCursor(dialog);
    SetFocus(dialog[Key0]);
    return true;
}

bool PaintDisplayFrames(Window dialog, const Canvas& canvas) {
    for (const Control line : {NumberLine, DescriptionLine}) {
        const Rect rect = GetWindowRect(dialog[line]);
        canvas.box(rect.shrunk(-2, -2), colour::White, colour::Black);
        canvas.frame(rect.shrunk(-3, -3), colour::Red);
    }
    return true;
}

/// Whatever it has to say stays in the description line until the next key.
void DialShownNumber(DialerDisplay& display, Window dialog) {
    ShowDisplay(display, dialog);
    if (display.number.empty())
        SetWindowText(dialog[DescriptionLine], "No Number to Dial");
    // A copy, since keys go on changing the display during the dial.
    else if (DialNumber(dialog[Dial], std::string(display.number), dialog[DescriptionLine]) ==
             DialOutcome::Aborted)
        return;
    display.typing = false;
    SetFocus(dialog[Key0]);
}

void ClearDialer(DialerDisplay& display, Window dialog) {
    display = {};
    ShowDisplay(display, dialog);
    if (AbortDial(dialog))
        SetFocus(dialog[Key0]);
}

void ChangeDisplay(DialerDisplay& display, Window dialog, int key) {
    if (key == StoredNumbers)
        TakeStoredNumber(display, OpenDialList(dialog, DialList::StoredNumbers));
    else if (key == Codes)
        TakeDialingCode(display, OpenDialList(dialog, DialList::LongDistanceCodes));
    else if (key == KEY_BACKSPACE)
        RemoveDialDigit(display);
    else if (key >= Key0 && key <= Key9)
        AppendDialDigit(display, static_cast<char>('0' + key - Key0));
    ShowDisplay(display, dialog);
}

bool RunDialerCommand(DialerDisplay& display, Window dialog, int command) {
    switch (command) {
    case Dial: DialShownNumber(display, dialog); break;
    case Clear: ClearDialer(display, dialog); break;
    case Cancel:
    case IDCANCEL:
        AbortDial(dialog);
        EndDialog(dialog, 0);
        break;
    default: ChangeDisplay(display, dialog, command);
    }
    return true;
}

bool DialerDlgProc(DialerDisplay& display, Window dialog, const Message& message) {
    switch (message.id) {
    case WM_INITDIALOG: return InitDialer(dialog);
    case WM_PAINT: return PaintDisplayFrames(dialog, message.canvas());
    case WM_COMMAND: return RunDialerCommand(display, dialog, message.command());
    case WM_KEYDOWN: return message.key.code == VK_BACK && RunDialerCommand(display, dialog, KEY_BACKSPACE);
    case WM_COMMNOTIFY: return HandleCommNotify(dialog);
    default: return false;
    }
}

} // namespace

void OpenDialer(Window owner) {
    DialogBox(Dialog(), owner, WithState(DialerDlgProc));
}

} // namespace kv::contacts
