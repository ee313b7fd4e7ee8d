/*
 * Paints the digital clocks and creates the controls inside them. Both window classes share
 * CityClockWndProc; the home clock's procedure only hands each tick to its analog clock
 * beforehand. A tick is stored as window data, and painting reads it back from there and draws the
 * display at fixed coordinates. Commands that reach a clock are passed up to its parent.
 */
#include "accessories/world_time/digital_clock.h"

#include "accessories/world_time/clock_tick.h"
#include "resources/world_time.h"
#include "shell/controls/segment_digits.h"
#include "shell/support/dates.h"
#include "shell/support/times.h"

namespace kv::accessories {
namespace {

constexpr Rect DisplayBox = Rect::fromEdges(15, 10, 185, 35);
constexpr Point TimeOrigin{60, 17};
constexpr Rect Separator = Rect::fromEdges(129, 10, 132, 46);
/// The date is centred between the separator and the display's right end.
constexpr int DateLeft = 135;
constexpr int DateRight = 185;

void DrawClockFrame(const Canvas& canvas, const Rect& client) {
    constexpr int LineX = 2;
    canvas.frame(client, colour::Red, 2);
    canvas.line({LineX, client.y}, {LineX, client.bottom()}, colour::Red);
}

void DrawClockSeparator(const Canvas& canvas) {
    canvas.fill(Separator, colour::Cyan);
}

/// "AM" over "PM", each with a lamp to its right that is lit for the half of the day shown.
void DrawDayHalf(Canvas canvas, bool isAM) {
    constexpr Point Labels{25, 16};
    constexpr int LinePitch = 8;
    // The font is set before the width of WW is measured, as the lamps' place depends on it.
    canvas.setFont({.height = 7, .width = 6});
    canvas.text(Labels, "AM", colour::Green);
    canvas.text({Labels.x, Labels.y + LinePitch}, "PM", colour::Green);
    const Rect lamp{canvas.textWidth("WW") + 28, 18, 2, 2};
    // Both lamps are put out first, then the one for this half is lit: at y 18 for AM, at 18 + 8 =
    // 26 for PM.
    for (const int line : {0, LinePitch})
        canvas.ellipse(lamp.moved(0, line), {}, colour::Black);
    canvas.ellipse(lamp.moved(0, isAM ? 0 : LinePitch), {}, colour::Green);
}

void DrawClockDateText(Canvas canvas, DayNumber day) {
    constexpr Colour Ink{25, 255, 0};
    constexpr Rect Box = Rect::fromEdges(DateLeft, 17, DateRight - 1, 29);
    const std::string text = FormatClockDate(day, IsMonthFirst());
    canvas.fill(Box, colour::Black);
    canvas.setFont({.height = 13, .width = 5});
    // A text 30 wide starts at 135 + (50 - 30) / 2 = 145.
    canvas.text({DateLeft + (DateRight - DateLeft - canvas.textWidth(text)) / 2, Box.y}, text, Ink);
}

void PaintClock(Window clock, const Canvas& canvas) {
    const ClockTime& time = WindowData<ClockTime>(clock);
    DrawClockFrame(canvas, GetClientRect(clock));
    canvas.fill(DisplayBox, colour::Black);
    // The separator crosses the display box and so has to follow its filling.
    DrawClockSeparator(canvas);
    // On a 24-hour clock the hour itself tells the half of the day.
    if (!Use24HourClock)
        DrawDayHalf(canvas, time.isAM);
    DrawSegmentTime(canvas, TimeOrigin, ShownHour(time, Use24HourClock), time.minute, time.second);
    DrawClockDateText(canvas, time.day);
}

Result CityClockWndProc(Window clock, const Message& message) {
    switch (message.id) {
    case WM_CREATE:
        // The clock's own control id chooses the set of controls that it gets.
        for (const ControlTemplate& control : WCLOCK::ClockControls(GetControlId(clock)))
            CreateWindow(clock, control);
        return 0;
    case WM_CLOCK_TICK: TakeClockTick(clock, message); return 0;
    case WM_PAINT: PaintClock(clock, message.canvas()); return 0;
    case WM_COMMAND: return SendMessage(GetParent(clock), message);
    default: return DefWindowProc(clock, message);
    }
}

Result HomeClockWndProc(Window clock, const Message& message) {
    // There is no return after the forwarding: the home clock must also store and show the time
    // itself. The analog clock keeps its own copy, so the time in the message need not outlive the
    // call.
    if (message.id == WM_CLOCK_TICK)
        SendMessage(clock[WCLOCK::AnalogClock], message);
    return CityClockWndProc(clock, message);
}

} // namespace

void RegisterWorldTimeClasses() {
    RegisterClass({std::string(WCLOCK::CityClockClass), CityClockWndProc, colour::Cyan});
    RegisterClass({std::string(WCLOCK::HomeClockClass), HomeClockWndProc, colour::Cyan});
}

} // namespace kv::accessories
