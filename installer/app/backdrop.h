// What the main window shows behind the dialogs.
#pragma once

#include "platform/window/canvas.h"

#include <string>

namespace kv::installer {

constexpr Colour BackdropColour{0, 128, 255};

struct Backdrop {
    /// How many modules' pictures are stacked at the right edge.
    std::size_t modules = 0;
    bool finished = false;
    /// Why the installation has stopped.
    std::string notice;
};

void PaintBackdrop(Canvas canvas, const Rect& client, const Backdrop& backdrop);

} // namespace kv::installer
