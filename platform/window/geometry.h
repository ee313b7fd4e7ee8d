// Places and colours. Coordinates are logical pixels, with y growing downwards.
#pragma once

#include <cstdint>

namespace kv {

struct Point {
    int x = 0;
    int y = 0;

    bool operator==(const Point&) const = default;
};

struct Size {
    int width = 0;
    int height = 0;

    bool operator==(const Size&) const = default;
};

/// The right and bottom edges lie just outside it.
struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    // Edges in the wrong order are not swapped: 10 and 4 give a width of -6. Such a rectangle
    // contains no point, and Canvas::line normalizes it before use.
    static constexpr Rect fromEdges(int left, int top, int right, int bottom) {
        return {left, top, right - left, bottom - top};
    }

    constexpr int right() const { return x + width; }
    constexpr int bottom() const { return y + height; }
    constexpr Point origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    // Halves round down: from x 0, a width of 5 gives 2, the middle pixel, and a width of 4 also
    // gives 2, the right one of the middle pair.
    constexpr Point centre() const { return {x + width / 2, y + height / 2}; }
    // Half-open on both axes: x 10 and width 5 take in 10 to 14. Two rectangles that share an edge
    // thus never both contain a point, and an empty or negative size contains none.
    constexpr bool contains(Point point) const {
        return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
    }

    constexpr Rect moved(int dx, int dy) const { return {x + dx, y + dy, width, height}; }
    /// Negative amounts make it larger.
    constexpr Rect shrunk(int dx, int dy) const { return {x + dx, y + dy, width - 2 * dx, height - 2 * dy}; }
    /// A rectangle of that size in the middle of this one.
    constexpr Rect centred(Size inner) const {
        // An inner size larger than this one is not cut down but sticks out on both sides: 14 in a
        // width of 10 begins at x - 2.
        return {x + (width - inner.width) / 2, y + (height - inner.height) / 2, inner.width, inner.height};
    }

    bool operator==(const Rect&) const = default;
};

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    bool operator==(const Colour&) const = default;
};

namespace colour {
constexpr Colour Black{0, 0, 0};
constexpr Colour Grey{128, 128, 128};
constexpr Colour LightGrey{192, 192, 192};
constexpr Colour White{255, 255, 255};
constexpr Colour Red{255, 0, 0};
constexpr Colour Maroon{128, 0, 0};
constexpr Colour Green{0, 255, 0};
constexpr Colour Blue{0, 0, 255};
constexpr Colour Navy{0, 0, 128};
constexpr Colour Teal{0, 128, 128};
constexpr Colour Cyan{0, 255, 255};
constexpr Colour LightCyan{128, 255, 255};
constexpr Colour Yellow{255, 255, 0};
constexpr Colour LightYellow{255, 255, 128};
constexpr Colour Magenta{255, 0, 255};
} // namespace colour

} // namespace kv
