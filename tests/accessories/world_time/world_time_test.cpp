/*
 * Drives the world time window on a simulated clock that starts at 09:00 on the 10th, and reads
 * the results both from the clocks' data and from pixels on the screen. Cities are chosen by
 * typing into a clock's list, and the other clocks are then counted from the home city. Later
 * tests restart the program, make the disk fail or set the time by hand to see which changes last.
 */
#include "accessories/model/cities.h"
#include "platform/system/charset.h"
#include "resources/world_time.h"
#include "tests/support/desk/desk.h"

namespace kv::test {
namespace {

using namespace accessories;
using namespace WCLOCK;
using namespace std::chrono_literals;
using testing::ElementsAre;

class WorldTime : public DeskTest {
protected:
    // The city list is a child of its clock, so the clock is reached as the parent of the control.
    Window clockOf(int id) const { return GetParent((*this)[CityList + id]); }

    /// New York, Paris, Los Angeles, Tokyo and London at first.
    std::vector<std::string> times() const {
        std::vector<std::string> shown;
        for (int id = 0; id < ClockCount; ++id) {
            const ClockTime& time = WindowData<ClockTime>(clockOf(id));
            // The day of the month is included so that a clock past midnight can be told from one
            // that is a day behind.
            shown.push_back(Format("%02d:%02d %d", time.hour, time.minute, A4DAY(A4ASSIGN(time.day))));
        }
        return shown;
    }

    void choose(int id, std::string_view city) {
        call([&] { SetFocus((*this)[CityList + id]); });
        type(city);
    }
};

TEST_F(WorldTime, TheClocksAndTheHandsFollowTheTime) {
    open(CMD_WORLD_TIME);
    EXPECT_THAT(times(), ElementsAre("04:00 10", "10:00 10", "01:00 10", "18:00 10", "09:00 10"));
    const Window face = (*this)[AnalogClock];
    const Point middle = GetClientRect(face).centre();
    // Samples four points 20 pixels from the centre, each one pixel off the axis. At 09:00 the
    // minute hand is at the top and the hour hand at the left, giving "X..X"; at 15:00 it is
    // "XX..".
    const auto handsAtTopRightBottomLeft = [&] {
        std::string hands;
        for (const Point offset : {Point{1, -20}, {20, 1}, {1, 20}, {-20, 1}})
            hands += pixel(face, {middle.x + offset.x, middle.y + offset.y}) == colour::Maroon ? 'X' : '.';
        return hands;
    };
    EXPECT_EQ(handsAtTopRightBottomLeft(), "X..X");
    for (const int id : {0, int{Home}})
        EXPECT_EQ(pixel(clockOf(id), {2, GetClientRect(clockOf(id)).height / 2}), colour::Red) << id;

    advance(6h + 8s);
    screenshot("world-time");
    EXPECT_THAT(times(), ElementsAre("10:00 10", "16:00 10", "07:00 10", "00:00 11", "15:00 10"));
    EXPECT_EQ(handsAtTopRightBottomLeft(), "XX..");
}

TEST_F(WorldTime, TheColonsLabelsAndLampsStandAtTheirPlaces) {
    open(CMD_WORLD_TIME);
    const Window home = clockOf(Home);
    const auto isLit = [&](int x, int y) { return pixel(home, {x, y}).green > 128; };
    // Reads one pixel column downwards, leaving out the bottom row. From 18 to 27, ".XX..XXX."
    // means that rows 19, 20, 23, 24 and 25 are lit.
    const auto column = [&](int x, int top, int bottom) {
        std::string lit;
        for (int y = top; y < bottom; ++y)
            lit += isLit(x, y) ? 'X' : '.';
        return lit;
    };
    for (const int x : {78, 103}) {
        EXPECT_EQ(column(x, 18, 27), ".XX..XXX.") << x;
        EXPECT_EQ(column(x - 1, 18, 27), ".........") << x;
    }

    // In Small Fonts 7 by 6, "AM" from (25, 16) and "PM" from (25, 24).
    const auto inkFromIn = [&](int left, int top, int bottom) {
        return inkFrom(home, Rect::fromEdges(left, top, 60, bottom), colour::Black);
    };
    // The answer 60 is the right edge of the area searched, so there is no ink above the first
    // label.
    EXPECT_EQ(inkFromIn(20, 12, 16), 60);
    EXPECT_EQ(inkFromIn(20, 16, 23), 25);
    EXPECT_EQ(inkFromIn(20, 24, 31), 25);

    // Lamps two pixels across, the lit one at 09:00 for the morning, then for the afternoon.
    const int lamp = TextWidth({.height = 7, .width = 6}, "WW") + 28;
    // Two opposite corners must be lit for a lamp to count, and a "+" reports light just outside
    // its two pixels.
    const auto lamps = [&] {
        return std::string{isLit(lamp, 18) && isLit(lamp + 1, 19) ? 'A' : '.',
                           isLit(lamp, 26) && isLit(lamp + 1, 27) ? 'P' : '.',
                           isLit(lamp + 2, 19) || isLit(lamp + 2, 27) || isLit(lamp, 20) ? '+' : '.'};
    };
    EXPECT_EQ(lamps(), "A..");
    advance(6h);
    EXPECT_EQ(lamps(), ".P.");
}

TEST_F(WorldTime, RemembersItsCitiesAndCountsFromTheHomeCity) {
    open(CMD_WORLD_TIME);
    choose(1, "Adel");
    choose(Home, "Toky");
    // The home clock stays at 09:00 and the others move: nine hours behind Tokyo is midnight, so
    // New York, five hours further back, shows 19:00 on the 9th.
    const auto fromTokyo = ElementsAre("19:00 9", "09:30 10", "16:00 9", "09:00 10", "09:00 10");
    EXPECT_THAT(times(), fromTokyo);
    // Tokyo took over London's summer time, which the home clock goes by.
    const std::vector<City> cities = ListCities();
    EXPECT_TRUE(std::find(cities.begin(), cities.end(), City{"Tokyo", {0, true}}) != cities.end());

    start();
    open(CMD_WORLD_TIME);
    EXPECT_EQ(text(CityList + Home), "Tokyo");
    EXPECT_THAT(times(), fromTokyo);
}

TEST_F(WorldTime, AHomeCityThatCannotBeStoredIsNotShown) {
    open(CMD_WORLD_TIME);
    const std::vector<std::string> before = times();
    // Made after the window has opened, so that it is the storing of the new city that fails.
    const FailingDisk disk(0, "WRLDTIME");
    choose(Home, "T");
    EXPECT_THAT(dismiss(), testing::StartsWith("CODEBASE ERROR"));
    EXPECT_EQ(text(CityList + Home), "London");
    EXPECT_EQ(times(), before);
}

TEST_F(WorldTime, ASetTimeLastsUntilResetOrClosing) {
    open(CMD_WORLD_TIME);
    press("Alt+S");
    screenshot("time-settings");
    press("1 2 Return");
    EXPECT_EQ(dismiss(), "Caution: Invalid Time");
    press("1 Return");
    // The home clock was set to 01:00, so 15 and a half hours later it shows 16:30. The true time
    // has meanwhile gone from 09:00 to 00:30 on the 11th, which is what Reset brings back.
    advance(15h + 30min);
    EXPECT_THAT(times(), ElementsAre("11:30 10", "17:30 10", "08:30 10", "01:30 11", "16:30 10"));

    press("Alt+R");
    EXPECT_EQ(times().back(), "00:30 11");
    EXPECT_FALSE(isEnabled(Reset));

    press("Alt+S 5 Return");
    // Opening another tool closes the clocks, and the hand-set time goes with them.
    open(CMD_SETUP);
    open(CMD_WORLD_TIME);
    EXPECT_EQ(times().back(), "00:30 11");
}

} // namespace
} // namespace kv::test
