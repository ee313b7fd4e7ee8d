/*
 * Drives a window made of an edit child and a painted drop button. The date lives in two places:
 * as text in the edit and, until the user types, as the full string in dateAsSet, which DateOf
 * prefers. ShowDate writes both, EN_CHANGE drops the second, and DateOf then falls back on parsing
 * the text. Reading the window's text and opening the calendar both go through DateOf.
 */
#include "shell/controls/date_field.h"

#include "resources/shared.h"
#include "shell/controls/calendar_popup.h"
#include "shell/support/dates.h"

#include <array>

namespace kv {
namespace {

constexpr int EditId = 10000;
constexpr int TypedLength = 8;
constexpr int ButtonWidth = 20;

struct DateFieldState {
    /// Until the user types. Only this knows the century, which the edit does not show.
    std::optional<std::string> dateAsSet;
    CalendarPlacement placement = CalendarPlacement::BelowRight;
    Window popup;
};

DateFieldState& StateOf(Window field) {
    return WindowData<DateFieldState>(field);
}

Rect ButtonRect(Window field) {
    const Rect client = GetClientRect(field);
    return {client.width - ButtonWidth, 0, ButtonWidth, client.height};
}

void ShowDate(Window field, const std::string& date) {
    SetWindowText(field[EditId], DisplayDate(date));
    // Stored last, because SetWindowText makes the edit send EN_CHANGE, on which NoteEditEvent
    // clears dateAsSet. The other way round the date would be lost at once.
    StateOf(field).dateAsSet = date;
}

/// Puts today in the place of a text that is no date.
std::string CheckTypedDate(Window field) {
    const std::optional<std::string> typed = ParseEnteredDate(GetWindowText(field[EditId]));
    if (typed && IsValidDate(*typed))
        return *typed;
    ShowDate(field, A4TODAY());
    return A4TODAY();
}

std::string DateOf(Window field) {
    const std::optional<std::string> date = StateOf(field).dateAsSet;
    return date ? *date : CheckTypedDate(field);
}

void OpenCalendar(Window field) {
    if (StateOf(field).popup)
        return;
    // WM_SETTEXT stores its text unchecked, so DateOf can give an empty or impossible date. It
    // becomes today before the calendar starts from it.
    if (!IsValidDate(DateOf(field)))
        ShowDate(field, A4TODAY());
    const Window popup = ShowCalendarPopup(field, DateOf(field), StateOf(field).placement);
    StateOf(field).popup = popup;
}

void PaintDropButton(Window field, const Canvas& canvas) {
    const Rect button = ButtonRect(field);
    DrawBitmapButton(canvas, {.rect = button, .enabled = IsWindowEnabled(field)});
    const Point centre = button.centre();
    const std::array<Point, 3> arrow = {
        {{centre.x - 4, centre.y - 2}, {centre.x + 4, centre.y - 2}, {centre.x, centre.y + 3}}};
    canvas.polygon(arrow, {}, IsWindowEnabled(field) ? colour::Black : colour::Grey);
}

void NoteEditEvent(Window field, Notification notification) {
    // Leaving the field checks only a typed text; a date that was set stays as it is, even an
    // invalid one.
    if (notification == EN_CHANGE)
        StateOf(field).dateAsSet.reset();
    else if (notification == EN_KILLFOCUS && !StateOf(field).dateAsSet)
        CheckTypedDate(field);
}

Result DropDownCalendarWndProc(Window field, const Message& message) {
    switch (message.id) {
    case WM_CREATE:
        // The edit leaves the last 20 pixels to the button: in a field 100 wide it gets 80.
        CreateWindow(field, Edit(EditId, {0, 0, ButtonRect(field).x, ButtonRect(field).height}, TypedLength)
                                .with(GetWindowStyle(field) & WS_DISABLED));
        ShowDate(field, A4TODAY());
        return 0;
    case WM_SETTEXT: ShowDate(field, message.text()); return 0;
    // Reading can also write: after typing, DateOf puts today into the edit when the text is no
    // date.
    case WM_GETTEXT: message.text() = DateOf(field); return 0;
    case WM_COMMAND: NoteEditEvent(field, message.notification()); return 0;
    case WM_PAINT: PaintDropButton(field, message.canvas()); return 0;
    case WM_SETFOCUS:
    case WM_CALENDAR_CLOSED: FocusAndSelect(field[EditId]); return 0;
    case WM_LBUTTONDOWN: // The edit covers all but the button.
    case WM_OPEN_CALENDAR: OpenCalendar(field); return 0;
    case WM_SYSKEYDOWN:
        if (message.key.code != VK_DOWN)
            break;
        // Posted, so that the calendar opens only after this key message has been dealt with.
        PostMessage(field, {WM_OPEN_CALENDAR});
        return 0;
    default: break;
    }
    return DefWindowProc(field, message);
}

} // namespace

void RegisterDropDownCalendarClass() {
    RegisterClass({std::string(DateFieldClass), DropDownCalendarWndProc});
}

void SetDropDownCalendarPlacement(Window field, CalendarPlacement placement) {
    StateOf(field).placement = placement;
}

} // namespace kv
