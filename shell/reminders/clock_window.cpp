#include "shell/reminders/clock_window.h"

#include "platform/window/window.h"
#include "shell/controls/segment_digits.h"
#include "shell/reminders/key_guard.h"
#include "shell/reminders/reminders.h"
#include "shell/support/times.h"

namespace kv::shell {
namespace {

constexpr int ClockTimer = 1;
constexpr TimeOfDay Noon{12, 0};

constexpr int FaceWidth = 71;
constexpr int NarrowMargin = 5;
constexpr int DigitsTop = 7;
constexpr Rect AfternoonDot{66, 0, 4, 4};

void PaintClock(Window clock, const Canvas& canvas) {
    const LocalTime now = GetLocalTime();
    const int width = GetClientRect(clock).width;
    const Point origin{width > FaceWidth ? (width - FaceWidth) / 2 : NarrowMargin, DigitsTop};
    const int hour = !Use24HourClock && now.hour > Noon.hour ? now.hour - Noon.hour : now.hour;
    DrawSegmentTime(canvas, origin, hour, now.minute, now.second);
    if (TimeOfDay{now.hour, now.minute} > Noon)
        canvas.ellipse(AfternoonDot.moved(origin.x, origin.y), colour::Green, colour::Green);
}

Result ClockWndProc(Window clock, const Message& message) {
    switch (message.id) {
    case WM_CREATE:
        ResetReminders();
        SetTimer(clock, ClockTimer, std::chrono::seconds(1));
        return 0;
    case WM_TIMER:
        InvalidateWindow(clock);
        RunReminders();
        return 0;
    case WM_PAINT: PaintClock(clock, message.canvas()); return 0;
    default: return DefWindowProc(clock, message);
    }
}

} // namespace

void RegisterClockClasses() {
    RegisterClass({std::string(ClockClass), ClockWndProc, colour::Black});
    RegisterKeyGuardClass();
}

} // namespace kv::shell
