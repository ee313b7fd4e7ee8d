/*
 * Works on a dialog's controls by their ids: places a centred row of buttons, and enables or shows
 * groups of them.
 */
#include "shell/controls/layout.h"

#include "platform/bwcc/bwcc.h"

namespace kv {

int PlaceButtonRow(Window dialog, const std::vector<std::vector<int>>& places, int gap) {
    constexpr int BottomMargin = 5;
    const Rect client = GetClientRect(dialog);
    const int pitch = ToolButtonSize.width + gap;
    // The gap after the last place is added back before halving. Three places 40 wide with a gap
    // of 10 have a pitch of 50, so in a client width of 300 the row starts at (300 - 150 + 10) / 2
    // = 80.
    Point at{(client.width - static_cast<int>(places.size()) * pitch + gap) / 2,
             client.height - ToolButtonSize.height - BottomMargin};
    for (const std::vector<int>& place : places) {
        for (const int id : place)
            MoveWindowTo(dialog[id], at);
        at.x += pitch;
    }
    return at.y;
}

void EnableControls(Window dialog, const std::vector<int>& ids, bool enable) {
    for (const int id : ids)
        EnableWindow(dialog[id], enable);
}

void EnableControlRange(Window dialog, int firstId, int lastId, bool enable) {
    for (int id = firstId; id <= lastId; ++id)
        EnableWindow(dialog[id], enable);
}

void ShowControls(Window dialog, const std::vector<int>& ids, bool show) {
    for (const int id : ids)
        ShowWindow(dialog[id], show);
}

} // namespace kv
