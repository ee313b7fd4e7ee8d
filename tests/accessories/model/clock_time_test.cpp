/*
 * Checks the summer time dates and the times of the home and city clocks. Shown turns a ClockTime
 * into one text with hour, minute, half of the day and date, so that a single comparison also
 * catches a wrong day.
 */
#include "accessories/model/clock_time.h"

#include "platform/system/charset.h"

#include <gtest/gtest.h>

namespace kv::accessories {
namespace {

std::string Shown(const ClockTime& time) {
    return Format("%02d:%02d %s %s", ShownHour(time, false), time.minute, time.isAM ? "AM" : "PM",
                  FormatClockDate(time.day, false).c_str());
}

TEST(ClockTime, SummerRunsBetweenTheThirdSaturdays) {
    // April 2023 begins on a Saturday, September 2024 on a Sunday.
    for (const char* date : {"20230415", "20270417", "20270501", "20270831", "20240921", "20270918"})
        EXPECT_TRUE(IsSummerTime(date)) << date;
    for (const char* date : {"20230414", "20270416", "20270331", "20271001", "20240922", "20270919"})
        EXPECT_FALSE(IsSummerTime(date)) << date;
}

TEST(ClockTime, CitiesFollowTheirOffsetAndSummerTime) {
    constexpr LocalTime Winter = {2027, 12, 31, 23, 30, 0};
    constexpr LocalTime Summer = {2027, 7, 1, 0, 15, 0};
    // Offsets are in minutes. The third case adds 1400 to 23:30, which gives 22:50 on 1 January,
    // and 1320 more lead to 20:50 on the 2nd. A zone's flag adds an hour in summer only, so two
    // zones with the flag cancel out.
    const struct {
        LocalTime now;
        int userOffset;
        TimeZone home;
        TimeZone city;
        const char* shown;
    } cases[] = {
        {Winter, 0, {0, true}, {60, false}, "00:30 AM 1 JAN"},
        {Winter, 0, {0, false}, {-330, true}, "06:00 PM 31 DEC"},

        {Winter, 1400, {}, {1320, false}, "08:50 PM 2 JAN"},
        {Summer, -1320, {}, {-600, false}, "04:15 PM 29 JUN"},
        {Summer, 0, {0, false}, {0, true}, "01:15 AM 1 JUL"},
        {Summer, 0, {0, true}, {0, false}, "11:15 PM 30 JUN"},
        {Summer, 0, {0, true}, {0, true}, "00:15 AM 1 JUL"},
        {Summer, 0, {60, false}, {180, false}, "02:15 AM 1 JUL"},
    };
    for (const auto& [now, userOffset, home, city, shown] : cases)
        EXPECT_EQ(Shown(GetCityTime(now, userOffset, home, city)), shown);
}

TEST(ClockTime, NoonCountsAsMorning) {
    // The home clock changes to PM with the minute 12:01, the city clock with the first second
    // after noon.
    EXPECT_EQ(Shown(GetHomeTime({2027, 1, 5, 12, 0, 59}, 0)), "12:00 AM 5 JAN");
    EXPECT_EQ(Shown(GetHomeTime({2027, 1, 5, 12, 1, 0}, 0)), "12:01 PM 5 JAN");
    EXPECT_EQ(Shown(GetCityTime({2027, 1, 5, 12, 0, 0}, 0, {}, {})), "12:00 AM 5 JAN");
    EXPECT_EQ(Shown(GetCityTime({2027, 1, 5, 12, 0, 1}, 0, {}, {})), "12:00 PM 5 JAN");
}

} // namespace
} // namespace kv::accessories
