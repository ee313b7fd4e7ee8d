/*
 * Converts dates between the stored form and the one the user sees, and calculates with them.
 * DatePicture is shared state: it sets the order for both display and entry, and reading the
 * WIN.INI settings replaces it. Typed dates are first padded to fixed positions and then
 * rearranged by picture. Month and year steps share one calculation, and validity rests on the
 * engine's day number.
 */
#include "shell/support/dates.h"

#include "platform/system/charset.h"
#include "platform/system/profile.h"
#include "shell/support/text.h"
#include "shell/support/times.h"

#include <algorithm>
#include <chrono>

namespace kv {
namespace {

constexpr std::size_t None = std::string_view::npos;
constexpr const char* MonthFirstPicture = "MM/DD/YY";
constexpr const char* DayFirstPicture = "DD.MM.YY";
constexpr const char* BlankDate = "        ";
/// Two digits and their separator.
constexpr std::size_t PartLength = 3;

} // namespace

std::string DatePicture = MonthFirstPicture;
std::string WorkingDate;

void SetDatePicture(int dateOrder) {
    DatePicture = dateOrder == 1 ? DayFirstPicture : MonthFirstPicture;
}

bool ReadInternationalSettings() {
    const std::string oldPicture = DatePicture;
    const bool oldClock = Use24HourClock;
    SetDatePicture(GetProfileInt("intl", "iDate", 0));
    Use24HourClock = GetProfileInt("intl", "iTime", 0) != 0;
    return DatePicture != oldPicture || Use24HourClock != oldClock;
}

bool IsMonthFirst() {
    return DatePicture.starts_with('M');
}

std::string DisplayDate(std::string_view date) {
    return IsBlank(date) ? "" : A4FORMAT(date, DatePicture);
}

// Copies run by run: "20240315" from "CCYYMMDD" to "MM/DD/YY" skips the century, puts "24" at 6,
// "03" at 0 and "15" at 3, and gives "03/15/24".
std::string ConvertByPicture(std::string_view source, std::string_view destinationPicture,
                             std::string_view sourcePicture) {
    std::string destination(destinationPicture);
    std::size_t to = None;
    for (std::size_t from = 0; from < std::min(source.size(), sourcePicture.size()); ++from) {
        const char letter = sourcePicture[from];
        if (from == 0 || letter != sourcePicture[from - 1])
            to = destinationPicture.find(letter);
        // Compares with the picture, as the destination is being overwritten. Characters beyond
        // the end of a run are dropped.
        if (to < destination.size() && destinationPicture[to] == letter)
            destination[to++] = source[from];
    }
    return destination;
}

std::optional<std::string> NormalizeDateEntry(std::string_view text, char separator) {
    constexpr std::size_t LongestEntry = 11;
    std::string entry(text);
    // The first part must be padded before the second is looked for at position 3: "3/5/24"
    // becomes "03/5/24", then "03/05/24".
    for (const std::size_t part : {std::size_t(0), PartLength}) {
        const std::size_t end = entry.find(separator, part);
        if (end == None)
            return std::nullopt;
        if (end - part < 2)
            entry.insert(part, "0");
    }
    return entry.substr(0, LongestEntry);
}

std::optional<std::string> ParseEnteredDate(std::string_view text) {
    // Trailing blanks must go, because the length tells a full year from a short one. Both
    // pictures have their separator at position 2.
    const std::optional<std::string> entry = NormalizeDateEntry(TrimRight(text), DatePicture[2]);
    if (!entry)
        return std::nullopt;
    // The first half of a year typed in full must not pass for the year.
    if (entry->size() > DatePicture.size())
        return ConvertByPicture(*entry, "CCYYMMDD", DatePicture.substr(0, 2 * PartLength) + "CCYY");
    // "03/05/24" first gives "CC240305"; today's century then replaces the "CC".
    return ConvertByPicture(*entry, "CCYYMMDD", DatePicture).replace(0, 2, A4TODAY(), 0, 2);
}

std::string ShortDayName(int weekday) {
    constexpr std::string_view Names = "SunMonTueWedThuFriSat";
    return weekday >= 1 && weekday <= 7 ? std::string(Names.substr(3 * (weekday - 1), 3)) : "";
}

bool IsValidDate(std::string_view date) {
    return A4LONG(date) > 0;
}

int GetDaysInMonth(int month, int year) {
    if (month < 1 || month > MonthsPerYear)
        return 0;
    return static_cast<int>(unsigned((std::chrono::year(year) / month / std::chrono::last).day()));
}

std::string MakeDate(int year, int month, int day) {
    return Format("%04d%02d%02d", year, month, day);
}

std::string MonthName(int month) {
    return A4CMONTH(MakeDate(2000, month, 1));
}

std::string AddDays(std::string_view date, int days) {
    return IsValidDate(date) ? A4ASSIGN(A4LONG(date) + days) : BlankDate;
}

// Counts months from zero, so that division yields the year and the remainder the month.
// "20240131" and one month make 24289, which is February 2024, and day 31 becomes 29. An invalid
// start is sorted out only at the end.
std::string AddMonths(std::string_view date, int months) {
    const int monthsSinceYearZero = A4YEAR(date) * MonthsPerYear + A4MONTH(date) - 1 + months;
    const int year = monthsSinceYearZero / MonthsPerYear;
    const int month = monthsSinceYearZero % MonthsPerYear + 1;
    const std::string moved = MakeDate(year, month, std::min(A4DAY(date), GetDaysInMonth(month, year)));
    return IsValidDate(date) && IsValidDate(moved) ? moved : BlankDate;
}

// Going by months turns 29 February into the 28th when the new year has no leap day.
std::string AddYears(std::string_view date, int years) {
    return AddMonths(date, years * MonthsPerYear);
}

} // namespace kv
