/*
 * Draws a round clock from the ClockTime kept as the window's data. A tick stores the new time and
 * asks for a repaint when it changed; painting then fits a face to the client area and draws disc,
 * marks and hands. Marks and hands are placed through ClockFacePoint, which scales a table of
 * sixty points to the face's radius, so angles are handled as whole positions.
 */
#include "accessories/world_time/analog_clock.h"

#include "accessories/world_time/clock_tick.h"
#include "resources/world_time.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace kv::accessories {
namespace {

/// Positions count the minutes clockwise from the top.
constexpr int Positions = 60;
constexpr int PositionsPerHour = 5;

struct ClockFace {
    Point centre;
    int radius = 0;
    int markSide = 0;
};

/// In per cent of the radius.
struct Hand {
    int halfWidth;
    int tip;
    int tail;
};
constexpr Hand HourHand{8, 65, 10};
constexpr Hand MinuteHand{5, 80, 20};
constexpr int SecondHandLength = 80;

/// The points of a face of this radius around (0, 0), clockwise from the top, with y growing downward.
constexpr int FacePointRadius = 8000;
using FacePoints = std::array<Point, Positions>;

FacePoints LoadClockFacePoints() {
    FacePoints points;
    for (int position = 0; position < Positions; ++position) {
        const double angle = 2 * std::numbers::pi * position / Positions;
        points.at(position) = {static_cast<int>(FacePointRadius * std::sin(angle)),
                               static_cast<int>(-FacePointRadius * std::cos(angle))};
    }
    return points;
}

// A negative percent lands on the opposite side of the centre. At radius 50, position 15 and 80
// percent give 8000 * 40 / 8000 = 40 to the right.
Point ClockFacePoint(const ClockFace& face, int position, int percent) {
    // Computed at the first call and shared by every clock after that.
    static const FacePoints points = LoadClockFacePoints();
    // Brings any position into 0 to 59, such as -15 to 45 for the side of a hand and 77 to 17 for
    // an afternoon hour.
    const Point& point = points.at((position % Positions + Positions) % Positions);
    const int length = face.radius * percent / 100;
    return {face.centre.x + point.x * length / FacePointRadius,
            face.centre.y + point.y * length / FacePointRadius};
}

ClockFace FitClockFace(const Rect& client) {
    const int side = std::min(client.width, client.height);
    const int markSide = std::max(side * 25 / GetScreenRect().width, 2);
    // The marks are centred on the rim, so the radius leaves room for half of one. Side 100 and
    // mark 2 give (100 - 2) / 2 - 1 = 48.
    return {client.centre(), (side - markSide) / 2 - 1, markSide};
}

void DrawClockFace(const Canvas& canvas, const ClockFace& face) {
    const auto around = [](Point middle, int side) {
        return Rect{middle.x - side / 2, middle.y - side / 2, side, side};
    };
    canvas.ellipse(around(face.centre, 2 * face.radius + 1), {}, colour::LightYellow);
    for (int position = 0; position < Positions; ++position) {
        const Point mark = ClockFacePoint(face, position, 100);
        if (position % PositionsPerHour == 0)
            canvas.fill(around(mark, face.markSide), colour::Maroon);
        else if (face.markSide > 2)
            canvas.box(around(mark, 1), colour::Maroon, colour::Maroon);
    }
}

void DrawClockHand(const Canvas& canvas, const ClockFace& face, int position, const Hand& hand) {
    constexpr int Quarter = Positions / 4;
    // The corners go round the hand, side, tip, side, tail, since the polygon joins them in this
    // order.
    const std::array corners = {
        ClockFacePoint(face, position + Quarter, hand.halfWidth), ClockFacePoint(face, position, hand.tip),
        ClockFacePoint(face, position - Quarter, hand.halfWidth), ClockFacePoint(face, position, -hand.tail)};
    canvas.polygon(corners, colour::Maroon, colour::Maroon);
}

void DrawSecondHand(const Canvas& canvas, const ClockFace& face, int position) {
    canvas.invertLine(face.centre, ClockFacePoint(face, position, SecondHandLength));
}

void PaintAnalogClock(Window clock, const Canvas& canvas) {
    const ClockTime& time = WindowData<ClockTime>(clock);
    const ClockFace face = FitClockFace(GetClientRect(clock));
    DrawClockFace(canvas, face);
    DrawClockHand(canvas, face, time.minute, MinuteHand);
    // At 15:30 this is 75 + 2 = 77, two positions past the three.
    DrawClockHand(canvas, face, time.hour * PositionsPerHour + time.minute * PositionsPerHour / Positions,
                  HourHand);
    // Goes last because it inverts what lies beneath it.
    DrawSecondHand(canvas, face, time.second);
}

Result AnalogClockWndProc(Window clock, const Message& message) {
    switch (message.id) {
    case WM_CLOCK_TICK: TakeClockTick(clock, message); return 0;
    case WM_PAINT: PaintAnalogClock(clock, message.canvas()); return 0;
    default: return DefWindowProc(clock, message);
    }
}

} // namespace

void RegisterAnalogClockClass() {
    RegisterClass({std::string(WCLOCK::AnalogClockClass), AnalogClockWndProc, colour::Cyan});
}

} // namespace kv::accessories
