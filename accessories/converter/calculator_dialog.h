#pragma once

#include "platform/window/window.h"

namespace kv::accessories {

/// Closes the calculator, which forgets its display and its memory.
constexpr MessageId WM_CLOSE_CALCULATOR = WM_USER + 15;

/// Shows the calculator in the converter's frame, as the AcceleratorWindow.
Window OpenCalculator(Window converter);

} // namespace kv::accessories
