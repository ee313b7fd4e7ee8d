/*
 * Draws the time as three pairs of digits and, once a second, runs the reminders before it
 * refreshes them. The window's own ClockFace remembers what was last drawn, so a tick touches just
 * the pairs that changed, while a paint forgets them and draws the whole face.
 */
#include "shell/reminders/clock_window.h"

#include "platform/window/window.h"
#include "shell/controls/segment_digits.h"
#include "shell/reminders/key_guard.h"
#include "shell/reminders/reminders.h"
#include "shell/support/times.h"

#include <array>

namespace kv::shell {
namespace {

constexpr int ClockTimer = 1;
constexpr TimeOfDay Noon{12, 0};

constexpr int FaceWidth = 71;
constexpr int NarrowMargin = 5;
constexpr int DigitsTop = 10;
constexpr int PairPitch = 25;
constexpr std::array<int, 2> SeparatorsX = {18, 43};
constexpr Rect AfternoonDot{66, DigitsTop, 4, 4};
// No hour, minute or second has this value, so such a pair always gets drawn.
constexpr int Undrawn = 255;

/// Hours, minutes and seconds as they stand on the face.
struct ClockFace {
    int originX = NarrowMargin;
    std::array<int, 3> drawn = {Undrawn, Undrawn, Undrawn};
};

void DrawSeparatorsAndDot(const Canvas& canvas, int originX, bool afternoon) {
    for (const int x : SeparatorsX) {
        canvas.fill({originX + x, DigitsTop + 2, 1, 3}, colour::Green);
        canvas.fill({originX + x, DigitsTop + 6, 1, 4}, colour::Green);
    }
    const Colour dot = afternoon ? colour::Green : colour::Black;
    canvas.ellipse(AfternoonDot.moved(originX, 0), dot, dot);
}

/// Only the pairs that changed since they were last drawn are drawn again.
void UpdateClockDisplay(ClockFace& face, const Canvas& canvas) {
    const LocalTime now = GetLocalTime();
    const int hour = !Use24HourClock && now.hour > Noon.hour ? now.hour - Noon.hour : now.hour;
    const std::array<int, 3> shown = {hour, now.minute, now.second};
    if (shown == face.drawn)
        return;
    for (std::size_t pair = 0; pair < shown.size(); ++pair) {
        if (shown[pair] == face.drawn[pair])
            continue;
        const int x = face.originX + static_cast<int>(pair) * PairPitch;
        canvas.fill(DigitPairCover({x, DigitsTop}), colour::Black);
        DrawDigitPair(canvas, shown[pair], {x, DigitsTop});
    }
    // The dot goes by the 24-hour value, since the shown 3 cannot tell 15:00 from 03:00.
    DrawSeparatorsAndDot(canvas, face.originX, TimeOfDay{now.hour, now.minute} > Noon);
    face.drawn = shown;
}

void PaintClock(Window clock, const Canvas& canvas) {
    ClockFace& face = WindowData<ClockFace>(clock);
    const int width = GetClientRect(clock).width;
    // This also sets the pairs back to Undrawn, without which a repaint would leave out those that
    // had not changed. A width of 101 puts the face at (101 - 71) / 2 = 15; at 71 or less it
    // starts at the margin of 5.
    face = {width > FaceWidth ? (width - FaceWidth) / 2 : NarrowMargin};
    UpdateClockDisplay(face, canvas);
}

Result ClockWndProc(Window clock, const Message& message) {
    switch (message.id) {
    case WM_CREATE:
        ResetReminders();
        SetTimer(clock, ClockTimer, std::chrono::seconds(1));
        return 0;
    case WM_TIMER:
        // This may not return until a reminder is answered. Ticks handled meanwhile come through
        // here again and keep the clock going, so RunReminders must bear being called while it
        // runs.
        RunReminders();
        UpdateClockDisplay(WindowData<ClockFace>(clock), Canvas(clock));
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
