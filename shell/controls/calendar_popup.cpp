#include "shell/controls/calendar_popup.h"

#include "platform/bwcc/bwcc.h"
#include "shell/data/parameters.h"
#include "shell/data/tables.h"
#include "shell/support/dates.h"

#include <array>

namespace kv {
namespace {

constexpr std::string_view ClassName = "CalClass";
constexpr int PopupId = 10000;
constexpr int Weeks = 6;
constexpr int Margin = 4;
constexpr int TitleHeight = 22;
constexpr Size Cell{25, 19};
constexpr Size ButtonSize{31, 26};
constexpr int ButtonsTop = TitleHeight + (Weeks + 1) * Cell.height + Margin;
constexpr Size PopupSize{DaysPerWeek * Cell.width + 2 * Margin, ButtonsTop + ButtonSize.height + Margin};
constexpr std::array DayNames = {"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"};

struct StepButton {
    std::string_view picture;
    int months; ///< None closes the calendar.
};
constexpr std::array<StepButton, 5> Buttons = {
    {{"previous-year", -12}, {"previous-month", -1}, {"close", 0}, {"next-month", 1}, {"next-year", 12}}};

struct Calendar {
    Window field;
    std::string date;
    std::array<int, 2> daysOff{};
    std::optional<std::size_t> pressedButton;

    std::string dateOfDay(int day) const { return MakeDate(A4YEAR(date), A4MONTH(date), day); }
    int dayCount() const { return GetDaysInMonth(A4MONTH(date), A4YEAR(date)); }
};

Calendar& CalendarOf(Window popup) {
    return WindowData<Calendar>(popup);
}

/// Row 0 holds the day names.
Rect CellRect(int row, int column) {
    return {Margin + column * Cell.width, TitleHeight + row * Cell.height, Cell.width, Cell.height};
}

Rect DayRect(const Calendar& calendar, int day) {
    const int place = A4DOW(calendar.dateOfDay(1)) - 1 + day - 1;
    return CellRect(1 + place / DaysPerWeek, place % DaysPerWeek);
}

Rect ButtonRect(std::size_t index) {
    constexpr int Pitch = (PopupSize.width - 2 * Margin - ButtonSize.width) / (Buttons.size() - 1);
    return {Margin + static_cast<int>(index) * Pitch, ButtonsTop, ButtonSize.width, ButtonSize.height};
}

void PaintCalendar(const Calendar calendar, Canvas canvas) {
    canvas.setFont(BoldDialogFont);
    canvas.textIn({0, 1, PopupSize.width, TitleHeight},
                  A4CMONTH(calendar.date) + " " + calendar.date.substr(0, 4), colour::Black, DT_CENTER);
    for (std::size_t index = 0; index < Buttons.size(); ++index)
        DrawBitmapButton(canvas, {.rect = ButtonRect(index),
                                  .picture = std::string(Buttons[index].picture),
                                  .pressed = calendar.pressedButton == index});

    const TableView events(EventTable);
    for (int day = 1; day <= calendar.dayCount(); ++day) {
        const std::string date = calendar.dateOfDay(day);
        const bool isDayOff = A4DOW(date) == calendar.daysOff[0] || A4DOW(date) == calendar.daysOff[1];
        if (date == calendar.date) {
            canvas.fill(DayRect(calendar, day), {232, 232, 232});
            canvas.bevel(DayRect(calendar, day), colour::White, colour::Grey, 2);
        }
        canvas.textIn(DayRect(calendar, day), std::to_string(day),
                      DayNumberColour(LookUpDayEvents(date), isDayOff), DT_CENTER);
    }
    canvas.setFont(DialogFont);
    for (int column = 0; column < DaysPerWeek; ++column)
        canvas.textIn(CellRect(0, column), DayNames[column], colour::Black, DT_CENTER);
}

void MoveTo(Window popup, const std::string& date) {
    if (!IsValidDate(date))
        return;
    CalendarOf(popup).date = date;
    SetWindowText(CalendarOf(popup).field, date);
    InvalidateWindow(popup);
}

void PressKey(Window popup, const Key& key) {
    const Calendar& calendar = CalendarOf(popup);
    // A day outside the month makes no valid date, so the arrows never leave it.
    const auto stepDays = [&](int days) { MoveTo(popup, calendar.dateOfDay(A4DAY(calendar.date) + days)); };
    const int months = key.control ? 12 : 1;
    switch (key.code) {
    case VK_LEFT: stepDays(A4DOW(calendar.date) > 1 ? -1 : 0); break;
    case VK_RIGHT: stepDays(A4DOW(calendar.date) < DaysPerWeek ? 1 : 0); break;
    case VK_UP: stepDays(-DaysPerWeek); break;
    case VK_DOWN: stepDays(DaysPerWeek); break;
    case VK_PRIOR: MoveTo(popup, AddMonths(calendar.date, -months)); break;
    case VK_NEXT: MoveTo(popup, AddMonths(calendar.date, months)); break;
    case VK_ESCAPE:
    case VK_RETURN:
    case VK_TAB: DestroyWindow(popup); break;
    default: break;
    }
}

void Click(Window popup, Point point) {
    Calendar& calendar = CalendarOf(popup);
    bool closes = !GetClientRect(popup).contains(point);
    for (std::size_t index = 0; index < Buttons.size(); ++index) {
        if (ButtonRect(index).contains(point)) {
            calendar.pressedButton = index;
            closes = Buttons[index].months == 0;
            if (!closes)
                MoveTo(popup, AddMonths(calendar.date, Buttons[index].months));
        }
    }
    for (int day = 1; day <= calendar.dayCount(); ++day) {
        if (DayRect(calendar, day).contains(point)) {
            MoveTo(popup, calendar.dateOfDay(day));
            closes = true;
        }
    }
    if (closes)
        DestroyWindow(popup);
}

Result CalendarPopupWndProc(Window popup, const Message& message) {
    switch (message.id) {
    case WM_PAINT: PaintCalendar(CalendarOf(popup), message.canvas()); return 0;
    case WM_KEYDOWN: PressKey(popup, message.key); return 0;
    case WM_LBUTTONDOWN: Click(popup, message.point); return 0;
    case WM_LBUTTONUP:
        CalendarOf(popup).pressedButton.reset();
        InvalidateWindow(popup);
        return 0;
    case WM_SYSKEYDOWN:
        if (message.key.code != VK_DOWN)
            DestroyWindow(popup);
        return 0;
    case WM_KILLFOCUS: DestroyWindow(popup); return 0;
    case WM_DESTROY: SendMessage(CalendarOf(popup).field, {WM_CALENDAR_CLOSED}); return 0;
    default: return DefWindowProc(popup, message);
    }
}

} // namespace

void RegisterCalendarPopupClass() {
    RegisterClass({std::string(ClassName), CalendarPopupWndProc, colour::LightGrey});
}

Window ShowCalendarPopup(Window field, const std::string& date, CalendarPlacement placement) {
    const LoadedParameters parameters = LoadParameters().value_or(LoadedParameters());
    const Rect beside = ClientToScreen(field, GetClientRect(field));
    const bool below = placement == CalendarPlacement::BelowRight &&
                       beside.bottom() + PopupSize.height <= GetScreenRect().bottom();
    const Rect rect{placement == CalendarPlacement::AboveLeft ? beside.x : beside.right() - PopupSize.width,
                    below ? beside.bottom() : beside.y - PopupSize.height, PopupSize.width, PopupSize.height};

    const Window popup =
        CreateWindow(field, Custom(std::string(ClassName), PopupId, rect).with(WS_FLOATING | WS_BORDER));
    CalendarOf(popup) = {field, date, {parameters.firstDayOff, parameters.secondDayOff}};
    SetFocus(popup);
    SetCapture(popup);
    return popup;
}

Colour DayNumberColour(const DayEvents& events, bool isDayOff) {
    if (events.find(HolidayKind) != nullptr)
        return colour::Red;
    if (events.find(EventKind) != nullptr)
        return colour::Blue;
    return isDayOff ? colour::Red : colour::Black;
}

} // namespace kv
