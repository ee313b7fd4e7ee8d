/*
 * Measures the primary monitor over a short X11 connection of its own and turns a height into a
 * scale; neither needs a QApplication.
 */
#include "platform/window/internal/screen.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <xcb/randr.h>

namespace kv::window {

double ScaleForScreen(int height) {
    constexpr double Lowest = 600;
    constexpr double Highest = 800;
    const double whole = std::max(1.0, std::ceil(height / Highest));
    // 1080 would need 2, which leaves only 540 lines, so quarters are used: ceil(1.35 * 4) / 4 =
    // 1.5, giving 720. For 1440, the whole number 2 gives 720 and stays.
    return whole == 1 || height / whole >= Lowest ? whole : std::ceil(height / Highest * 4) / 4;
}

int PrimaryMonitorHeight() {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    int height = 0;
    if (xcb_connection_has_error(connection) == 0) {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        height = screen->height_in_pixels;
        if (auto* monitors = xcb_randr_get_monitors_reply(
                connection, xcb_randr_get_monitors(connection, screen->root, 1), nullptr)) {
            for (auto each = xcb_randr_get_monitors_monitors_iterator(monitors); each.rem > 0;
                 xcb_randr_monitor_info_next(&each)) {
                // rem equals nMonitors only at the first monitor, whose height counts until a
                // primary one is found.
                if (each.data->primary != 0 || each.rem == static_cast<int>(monitors->nMonitors))
                    height = each.data->height;
            }
            std::free(monitors);
        }
    }
    xcb_disconnect(connection);
    return height;
}

} // namespace kv::window
