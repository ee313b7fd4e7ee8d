#pragma once

#include "platform/window/window.h"

namespace kv::test {

/// What is wrong with the look of a window and the windows in it, as far as their places and texts tell: a
/// control outside its parent, controls that overlap, a fixed text that does not fit, a button without a
/// caption or picture, a dialog beyond the screen.
std::vector<std::string> LayoutFaults(Window window);

} // namespace kv::test
