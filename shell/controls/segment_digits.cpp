#include "shell/controls/segment_digits.h"

#include <array>

namespace kv {
namespace {

constexpr int DigitPitch = 7;
constexpr int PairPitch = 25;

/// Segments a to g: clockwise from the top, then the middle.
constexpr std::array<Rect, 7> Segments = {
    {{0, 0, 3, 1}, {3, 1, 1, 4}, {3, 6, 1, 5}, {0, 11, 3, 1}, {-1, 6, 1, 5}, {-1, 1, 1, 4}, {0, 5, 3, 1}}};
constexpr std::array<std::string_view, 10> Digits = {"abcdef", "bc",     "abdeg", "abcdg",   "bcfg",
                                                     "acdfg",  "acdefg", "abc",   "abcdefg", "abcdfg"};

/// A polygon keeps its true thickness at a fractional scale, where a line would come out thin and faint.
void DrawBar(const Canvas& canvas, const Rect& bar) {
    const std::array<Point, 4> corners = {
        {bar.origin(), {bar.right(), bar.y}, {bar.right(), bar.bottom()}, {bar.x, bar.bottom()}}};
    canvas.polygon(corners, {}, colour::Green);
}

void DrawSegmentDigit(const Canvas& canvas, int digit, Point at) {
    for (const char segment : Digits[digit])
        DrawBar(canvas, Segments[segment - 'a'].moved(at.x, at.y));
}

} // namespace

void DrawDigitPair(const Canvas& canvas, int number, Point at) {
    DrawSegmentDigit(canvas, number / 10 % 10, at);
    DrawSegmentDigit(canvas, number % 10, {at.x + DigitPitch, at.y});
}

Rect DigitPairCover(Point at) {
    // The strokes keep their true thickness, so at a fractional scale an edge may end partway into a pixel
    // of the screen; one more pixel on every side takes that pixel in.
    constexpr Rect Strokes = Rect::fromEdges(-1, 0, DigitPitch + 4, 12);
    return Strokes.moved(at.x, at.y).shrunk(-1, -1);
}

void DrawSegmentTime(const Canvas& canvas, Point at, int hour, int minute, int second) {
    DrawDigitPair(canvas, hour, at);
    for (const int number : {minute, second}) {
        at.x += PairPitch;
        DrawBar(canvas, {at.x - 7, at.y + 2, 1, 2});
        DrawBar(canvas, {at.x - 7, at.y + 6, 1, 3});
        DrawDigitPair(canvas, number, at);
    }
}

} // namespace kv
