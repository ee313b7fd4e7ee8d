// The seven-segment digits of the clocks.
#pragma once

#include "platform/window/canvas.h"

namespace kv {

/// From the left of the first digit to the right of the last.
constexpr Size SegmentTimeSize{62, 12};

/// Draws "HH:MM:SS" in green, with the pairs 25 pixels apart.
void DrawSegmentTime(const Canvas& canvas, Point at, int hour, int minute, int second);

} // namespace kv
