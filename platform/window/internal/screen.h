#pragma once

namespace kv::window {

/// The scale that makes a screen of that many device pixels 600 to 800 logical ones high: a whole number
/// where one will do, because it is the sharpest.
double ScaleForScreen(int height);

/// The height of the X11 display's primary monitor; 0 without such a display.
int PrimaryMonitorHeight();

} // namespace kv::window
