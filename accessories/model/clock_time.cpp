/*
 * Works out the day, time and morning flag that a clock shows, from the system time and a shift in
 * minutes. GetHomeTime and GetCityTime both rely on Shifted, which carries the time over midnight;
 * the city version first adds the difference between the zones and any difference in summer time.
 * Dates pass between the functions as strings that the A4 functions take apart.
 */
#include "accessories/model/clock_time.h"

#include "platform/system/charset.h"
#include "shell/support/dates.h"
#include "shell/support/times.h"

namespace kv::accessories {
namespace {

constexpr int Noon = 12;
constexpr int April = 4;
constexpr int September = 9;

std::string DateOf(const LocalTime& time) {
    return MakeDate(time.year, time.month, time.day);
}

int ThirdSaturday(std::string_view date) {
    constexpr int WhenMonthBeginsOnSunday = 21;
    // A month that begins on Saturday, day 7 of the week, gives 21 - 6 = 15, its third Saturday.
    return WhenMonthBeginsOnSunday - (A4DOW(MakeDate(A4YEAR(date), A4MONTH(date), 1)) - 1);
}

/// The system time is the home city's, summer time included, so only a difference in custom counts.
int ApplySummerTime(int minutes, const TimeZone& home, const TimeZone& city, std::string_view date) {
    if (city.keepsSummerTime == home.keepsSummerTime || !IsSummerTime(date))
        return minutes;
    return city.keepsSummerTime ? minutes + MinutesPerHour : minutes - MinutesPerHour;
}

ClockTime Shifted(const LocalTime& now, int shift) {
    const int minutes = now.hour * MinutesPerHour + now.minute + shift;
    // Adding a day before the second modulo lifts negative results: 00:30 shifted by -60 is -30,
    // which becomes 1410, or 23:30, and the day then changes by (-30 - 1410) / 1440 = -1.
    const int ofDay = (minutes % MinutesPerDay + MinutesPerDay) % MinutesPerDay;
    return {.day = A4LONG(DateOf(now)) + (minutes - ofDay) / MinutesPerDay,
            .hour = ofDay / MinutesPerHour,
            .minute = ofDay % MinutesPerHour,
            .second = now.second,
            .isAM = ofDay <= Noon * MinutesPerHour};
}

} // namespace

bool IsSummerTime(std::string_view date) {
    const int month = A4MONTH(date);
    if (month == April)
        return A4DAY(date) >= ThirdSaturday(date);
    if (month == September)
        return A4DAY(date) <= ThirdSaturday(date);
    return month > April && month < September;
}

ClockTime GetHomeTime(const LocalTime& now, int userTimeOffset) {
    return Shifted(now, userTimeOffset);
}

ClockTime GetCityTime(const LocalTime& now, int userTimeOffset, const TimeZone& home, const TimeZone& city) {
    const int shift = userTimeOffset + city.offset - home.offset;
    ClockTime time = Shifted(now, ApplySummerTime(shift, home, city, DateOf(now)));
    // Shifted has already cleared the flag from 12:01 on, so this acts on 12:00:01 to 12:00:59.
    if (time.hour == Noon && time.second != 0)
        time.isAM = false;
    return time;
}

int ShownHour(const ClockTime& time, bool use24HourClock) {
    return !use24HourClock && time.hour > Noon ? time.hour - Noon : time.hour;
}

std::string FormatClockDate(DayNumber day, bool monthFirst) {
    const std::string date = A4ASSIGN(day);
    const std::string month = UpperCase(A4FORMAT(date, "MMM"));
    const std::string dayOfMonth = std::to_string(A4DAY(date));
    return monthFirst ? month + " " + dayOfMonth : dayOfMonth + " " + month;
}

} // namespace kv::accessories
