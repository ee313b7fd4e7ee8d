/*
 * Shows a text in a modal box built from the shared template; the first command of whatever kind
 * closes it, and the caller gets no answer.
 */
#include "installer/app/message_box.h"

#include "resources/shared.h"

namespace kv::installer {
namespace {

void MoveToFoot(Window dialog, Window owner) {
    constexpr int Gap = 6;
    const Rect box = GetWindowRect(dialog);
    // With the owner's client area ending at 700 and a box 150 high, the top lands at 544.
    MoveWindowTo(dialog, {box.x, ClientToScreen(owner, GetClientRect(owner)).bottom() - box.height - Gap});
}

} // namespace

void MessageBox(Window owner, std::string_view text, std::string_view caption, std::string_view icon,
                BoxPlace place) {
    DialogTemplate box = KVMSG::Dialog(caption, text, std::string(icon), false);
    if (!owner)
        box.kind = DialogKind::TopMost;
    DialogBox(box, owner, [&](Window dialog, const Message& message) {
        if (message.id == WM_INITDIALOG && place == BoxPlace::Foot)
            MoveToFoot(dialog, owner);
        if (message.id == WM_COMMAND)
            EndDialog(dialog, 1);
        return message.id == WM_COMMAND;
    });
}

} // namespace kv::installer
