/*
 * Turns eight-digit date texts into day numbers and back, and picks out their parts, names and
 * printed forms. A4LONG is where a date is checked; A4DOW and A4CDOW build on it and so give
 * nothing for a day that does not exist. The part functions, and A4CMONTH and A4FORMAT above them,
 * only cut digits out by position. No state is kept between calls.
 */
#include "platform/engine/dates.h"

#include "platform/system/charset.h"
#include "platform/system/clock.h"

#include <array>
#include <chrono>

namespace kv {
namespace {

// 1 January 1970, from which std::chrono counts its days: 2440588 + 10957 gives 2451545 for 1
// January 2000.
constexpr DayNumber UnixEpoch = 2440588;
// 1 January of year 0; with LastDay, 31 December 9999, it keeps the year within four digits.
constexpr DayNumber FirstDay = 1721060;
constexpr DayNumber LastDay = 5373484;
constexpr std::size_t DateLength = 8;

int Part(std::string_view date, std::size_t at, std::size_t length) {
    return date.size() >= at + length ? LeadingInt(date.substr(at, length)) : 0;
}

std::string DateText(int year, unsigned month, unsigned day) {
    return Format("%04d%02u%02u", year, month, day);
}

} // namespace

std::string A4TODAY() {
    const LocalTime now = GetLocalTime();
    return DateText(now.year, now.month, now.day);
}

DayNumber A4LONG(std::string_view date) {
    using namespace std::chrono;
    if (date.find_first_not_of(' ') == std::string_view::npos)
        return 0;
    if (date.size() != DateLength || date.find_first_not_of("0123456789") != std::string_view::npos)
        return -1;
    // A day that does not exist, such as 20230229, passes the digit test and is caught by ok().
    const year_month_day civil = year(A4YEAR(date)) / A4MONTH(date) / A4DAY(date);
    return civil.ok() ? UnixEpoch + static_cast<int>(sys_days(civil).time_since_epoch().count()) : -1;
}

std::string A4ASSIGN(DayNumber day) {
    using namespace std::chrono;
    if (day < FirstDay || day > LastDay)
        return std::string(DateLength, ' ');
    const year_month_day civil{sys_days(days(day - UnixEpoch))};
    return DateText(int(civil.year()), unsigned(civil.month()), unsigned(civil.day()));
}

int A4DAY(std::string_view date) {
    return Part(date, 6, 2);
}

int A4MONTH(std::string_view date) {
    return Part(date, 4, 2);
}

int A4YEAR(std::string_view date) {
    return Part(date, 0, 4);
}

int A4DOW(std::string_view date) {
    const DayNumber day = A4LONG(date);
    // Day 2451545, a Saturday, gives 2451546 % 7 + 1 = 7. Blank and invalid dates, 0 and -1, both
    // end as 0.
    return day > 0 ? (day + 1) % 7 + 1 : 0;
}

std::string A4CDOW(std::string_view date) {
    constexpr std::array Names = {"",          "Sunday",   "Monday", "Tuesday",
                                  "Wednesday", "Thursday", "Friday", "Saturday"};
    return Names[A4DOW(date)];
}

std::string A4CMONTH(std::string_view date) {
    constexpr std::array Names = {"January", "February", "March",     "April",   "May",      "June",
                                  "July",    "August",   "September", "October", "November", "December"};
    const int month = A4MONTH(date);
    return month >= 1 && month <= 12 ? Names[month - 1] : "";
}

std::string A4FORMAT(std::string_view date, std::string_view picture) {
    std::string digits(date);
    // Pads a short date, so that substr below cannot start beyond its end.
    digits.resize(DateLength, ' ');
    std::string text;
    while (!picture.empty()) {
        const char letter = picture[0];
        const std::size_t run = std::min(picture.find_first_not_of(letter), picture.size());
        // The letter's place finds its digits: D is at 3, so it takes two from offset 6. With
        // MM/DD/CCYY, 20240315 becomes 03/15/2024.
        const std::size_t part = std::string_view("CYMD").find(letter);
        std::string piece(run, letter);
        if (letter == 'M' && run >= 3)
            piece = A4CMONTH(digits);
        else if (part != std::string_view::npos)
            piece = digits.substr(2 * part, 2);
        piece.resize(run, ' ');
        text += piece;
        picture.remove_prefix(run);
    }
    return text;
}

} // namespace kv
