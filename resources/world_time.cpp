/*
 * Lays out the world-time window, the controls inside each of its clocks and the dialog for
 * setting the time. Dialog places four city clocks in the corners and the home clock in the
 * middle, and ClockControls fills one clock at a time, chosen by the same ids.
 */
#include "resources/world_time.h"

namespace kv {
namespace {

constexpr Size CityClockSize{200, 80};
constexpr Size HomeClockSize{328, 153};

} // namespace

DialogTemplate WCLOCK::Dialog(Size size) {
    // In a window of 640 by 480 the right column starts at 390 and the lower row at 375.
    constexpr Point Margin{50, 25};
    const int right = size.width - Margin.x - CityClockSize.width;
    const int bottom = size.height - Margin.y - CityClockSize.height;
    const auto cityClock = [](int id, int x, int y) {
        return Custom(std::string(CityClockClass), id, {x, y, CityClockSize.width, CityClockSize.height});
    };
    return {.size = size,
            .background = colour::Teal,
            .controls = {cityClock(0, Margin.x, Margin.y), cityClock(1, right, Margin.y),
                         cityClock(2, Margin.x, bottom), cityClock(3, right, bottom),
                         Custom(std::string(HomeClockClass), Home,
                                Rect{0, 0, size.width, size.height}.centred(HomeClockSize))}};
}

Controls WCLOCK::ClockControls(int clock) {
    constexpr Font ButtonFont{.height = 13};
    // This is 153 - 19 = 134, so the dial starts at 328 - 134 - 6 = 188, just past the list, which
    // ends at 185.
    constexpr int Side = HomeClockSize.height - HomeClockSize.height / 8;
    const ControlTemplate list = ComboBox(CityList + clock, {15, 45, 170, FieldHeight});
    // A city clock has only its list, with id 2003 for clock 3, say.
    if (clock != Home)
        return {list};
    return {
        list, PictureButton(Set, {15, 90, 63, 39}, "&Set", "set-time").inFont(ButtonFont),
        PictureButton(Reset, {88, 90, 63, 39}, "&Reset", "reset-time").inFont(ButtonFont).with(WS_DISABLED),
        Custom(std::string(AnalogClockClass), AnalogClock,
               {HomeClockSize.width - Side - 6, HomeClockSize.height / 16, Side, Side})};
}

DialogTemplate TIME_SET::Dialog() {
    // The 48 gives 24 on each side: 12 outside the frame and 12 within it.
    constexpr Size Client{TIME_FIELDS::Extent.width + 48, 120};
    return {.caption = "Time Settings",
            .size = Client,
            .controls = Controls{GroupFrame({12, 12, Client.width - 24, 52})} + TIME_FIELDS::At({26, 26}) +
                        OkAndCancel(Client)};
}

} // namespace kv
