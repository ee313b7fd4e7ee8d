/*
 * Turns clicks and keys on the notepad window into changes of the Notepad stored with it, then
 * repaints and notifies the parent dialog. Hits are tested with the rectangle functions that also
 * place the drawing, at the window's current size, so a click meets what is seen there. The
 * Notepad must be fully changed before Notify, because the dialog reads it while handling the
 * command.
 */
#include "planner/followup/notepad_page.h"

#include "planner/followup/notepad_sheet.h"
#include "resources/follow_up.h"

namespace kv::planner {
namespace {

Size SizeOf(Window page) {
    return GetClientRect(page).size();
}

void Notify(Window page, Notification notification) {
    InvalidateWindow(page);
    SendCommand(GetParent(page), GetControlId(page), notification);
}

// Ruled lines without an item do not count: with 3 items on a page of 10 lines, a click on the
// sixth finds nothing.
std::optional<int> FilledLineAt(Window page, Point point) {
    for (int line = 0; line < NotepadOf(page).lineCount(); ++line) {
        if (LineRect(SizeOf(page), line).contains(point))
            return line;
    }
    return std::nullopt;
}

void HandlePageClick(Window page, Point point) {
    Notepad& pad = NotepadOf(page);
    const std::optional<int> line = FilledLineAt(page, point);
    SetFocus(page);
    if (line) {
        // The cursor moves first, since ToggleFollowUpMark gets no line number and has just the
        // notepad to go by.
        pad.line = *line;
        ToggleFollowUpMark(pad);
    } else if (const std::optional<int> tab = TabAt(SizeOf(page), pad.tab(), point)) {
        ShowFollowUpTab(pad, *tab);
    }
    // The arrows lie in the band above the first line, so a click on one cannot hit an item too.
    // They are tested even while not drawn, which leaves the limits to TurnFollowUpPage.
    for (const int step : {-1, 1}) {
        if (ArrowRect(SizeOf(page), step).contains(point))
            TurnFollowUpPage(pad, step);
    }
    Notify(page, LBN_SELCHANGE);
}

/// Only an item's line takes a double click: on an arrow or a tab its first press did all there is to do.
void HandlePageDoubleClick(Window page, Point point) {
    if (const std::optional<int> line = FilledLineAt(page, point)) {
        NotepadOf(page).line = *line;
        SetFocus(page);
        Notify(page, LBN_DBLCLK);
    }
}

void HandlePageKey(Window page, const Key& key) {
    Notepad& pad = NotepadOf(page);
    const int step = key.code == VK_UP || key.code == VK_PRIOR ? -1 : 1;
    switch (key.code) {
    case VK_SPACE: ToggleFollowUpMark(pad); break;
    case VK_UP:
    case VK_DOWN: MoveFollowUpCursor(pad, step); break;
    case VK_PRIOR:
    case VK_NEXT:
        // With Ctrl the page keys change tabs. On tab 0, Page Up asks for tab -1, so
        // ShowFollowUpTab has to cope with numbers beyond either end.
        if (key.control)
            ShowFollowUpTab(pad, pad.tab() + step);
        else
            TurnFollowUpPage(pad, step);
        break;
    // Other keys change nothing and must not reach the notification below.
    default: return;
    }
    Notify(page, LBN_SELCHANGE);
}

Result FollowUpListWndProc(Window page, const Message& message) {
    switch (message.id) {
    case WM_SIZE: NotepadOf(page).linesPerPage = FollowUpLinesPerPage(SizeOf(page)); return 0;
    case WM_PAINT: PaintFollowUpPage(message.canvas(), SizeOf(page), NotepadOf(page)); return 0;
    // Without this the dialog manager would use the arrow keys to move the focus, and Up and Down
    // would not get to HandlePageKey.
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    case WM_KEYDOWN: HandlePageKey(page, message.key); return 0;
    case WM_LBUTTONDOWN: HandlePageClick(page, message.point); return 0;
    case WM_LBUTTONDBLCLK: HandlePageDoubleClick(page, message.point); return 0;
    default: return DefWindowProc(page, message);
    }
}

} // namespace

void RegisterFollowUpPageClass() {
    // Windows sends WM_LBUTTONDBLCLK only to classes that ask for double clicks; otherwise the
    // second press would arrive as another plain click.
    RegisterClass(
        {.name = std::string(FOLLOWUP_TOOL::PageClass), .proc = FollowUpListWndProc, .doubleClicks = true});
}

Notepad& NotepadOf(Window page) {
    return WindowData<Notepad>(page);
}

} // namespace kv::planner
