/*
 * Supplies the layout, focus and key handling that the two glance dialogs have in common. Nothing
 * is kept here: the caller owns the RememberedRows, which FocusFirstGlanceList clears after a
 * filling and TrackGlanceSelection then updates from the lists' notifications. The lists must be
 * filled before FocusFirstGlanceList is called, since it goes by their row counts.
 */
#include "planner/glance/glance_view.h"

#include <algorithm>

namespace kv::planner {

using namespace GLANCE;

Rect LayOutGlanceBand(Window dialog, int band, int title) {
    constexpr int Inset = 2;
    const Rect room = GetClientRect(dialog).shrunk(GlanceGap, GlanceGap);
    const Rect bandRect{room.x, room.y, room.width, BandHeight};
    const int buttonLeft = bandRect.right() - StepButtonSize.width - 2 * Inset;
    MoveWindow(dialog[band], bandRect);
    MoveWindow(dialog[title], Rect::fromEdges(bandRect.x + GlanceGap, bandRect.y, buttonLeft - GlanceGap,
                                              bandRect.bottom()));
    MoveWindowTo(dialog[Previous], {buttonLeft, bandRect.y + Inset});
    MoveWindowTo(dialog[Next], {buttonLeft, bandRect.bottom() - Inset - StepButtonSize.height});
    return Rect::fromEdges(room.x, bandRect.bottom() + GlanceGap, room.right(), room.bottom());
}

Rect GlanceColumn(const Rect& room, int index, int count) {
    // Each column takes its share of the width plus one gap, and gives the gap back at its right.
    // A room 300 wide with three columns has edges at 0, 103, 206 and 310, so the columns are 93,
    // 93 and 94 wide and the last ends exactly at the room's edge.
    const auto edge = [&](int column) { return room.x + column * (room.width + GlanceGap) / count; };
    return Rect::fromEdges(edge(index), room.y, edge(index + 1) - GlanceGap, room.bottom());
}

void PlaceUnderHeader(Window header, Window body, const Rect& room, int headerHeight) {
    MoveWindow(header, {room.x, room.y, room.width, headerHeight});
    MoveWindow(body, Rect::fromEdges(room.x, room.y + headerHeight, room.right(), room.bottom()));
}

void FocusFirstGlanceList(Window dialog, const std::vector<int>& lists, RememberedRows& rows) {
    // By way of the button, so that a list that has the focus already still hears that it gets it.
    SetFocus(dialog[Previous]);
    // A list without a remembered row goes back to row 0, so every list starts again at its top.
    rows.clear();
    // By now the button has the focus, so no list is disabled while it holds it.
    for (const int id : lists)
        EnableWindow(dialog[id], ListCount(dialog[id]) > 0);
    const auto first =
        std::find_if(lists.begin(), lists.end(), [&](int id) { return IsWindowEnabled(dialog[id]); });
    if (first != lists.end())
        SetFocus(dialog[*first]);
}

void TrackGlanceSelection(Window list, Notification notification, RememberedRows& rows) {
    if (notification == LBN_SELCHANGE)
        rows[GetControlId(list)] = ListSelection(list);
    else if (notification == LBN_SETFOCUS)
        ListSelect(list, rows[GetControlId(list)]);
    else if (notification == LBN_KILLFOCUS && GetTopWindow(GetFocus()) == GetTopWindow(list))
        ListSelect(list, NoRow); // Behind a note editor or a reminder it stays.
}

int GlanceStepOf(const Message& message) {
    // List boxes that ask for keyboard input send this message to their parent for a key pressed
    // in them.
    if (message.id == WM_VKEYTOITEM)
        return message.key.code == VK_F2 ? -1 : message.key.code == VK_F3 ? 1 : 0;
    if (message.id == WM_COMMAND)
        return message.command() == Previous ? -1 : message.command() == Next ? 1 : 0;
    return 0;
}

bool OpensGlanceEntry(const Message& message, std::initializer_list<int> keys) {
    if (message.id == WM_VKEYTOITEM)
        return std::find(keys.begin(), keys.end(), message.key.code) != keys.end();
    return message.id == WM_COMMAND && message.notification() == LBN_DBLCLK;
}

void DrawGlanceRowGround(const DrawItem& item) {
    item.canvas.fill(item.rect, item.selected ? colour::LightYellow : colour::White);
}

} // namespace kv::planner
