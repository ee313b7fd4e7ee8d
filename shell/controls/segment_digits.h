// The seven-segment digits of the clocks.
#pragma once

#include "platform/window/canvas.h"

namespace kv {

/// Two digits in green, the units 7 pixels right of the tens.
void DrawDigitPair(const Canvas& canvas, int number, Point at);
/// All that a pair drawn at the point may light, at any scale: what is erased before it is drawn anew.
Rect DigitPairCover(Point at);
/// Draws "HH:MM:SS" in green, with the pairs 25 pixels apart.
void DrawSegmentTime(const Canvas& canvas, Point at, int hour, int minute, int second);

} // namespace kv
