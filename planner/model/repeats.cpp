/*
 * Decides whether a repeating series falls on a given day, and converts frequencies to letters and
 * list positions. IsRepeatDue first rejects unusable dates and days before the start, then hands
 * over to the rule for the frequency. The conversions rely on the frequencies being consecutive
 * characters from Yearly to Daily.
 */
#include "planner/model/repeats.h"

#include "shell/support/dates.h"

namespace kv::planner {
namespace {

constexpr int MonthsPerQuarter = 3;

bool Repeats(char frequency) {
    return frequency >= Yearly && frequency <= Daily;
}

bool IsMonthEnd(std::string_view date) {
    return A4DAY(date) == GetDaysInMonth(A4MONTH(date), A4YEAR(date));
}

bool IsYearlyRepeatDue(std::string_view start, std::string_view date) {
    // A series from 29 February therefore falls in leap years only.
    return A4DAY(date) == A4DAY(start) && A4MONTH(date) == A4MONTH(start);
}

/// A series from a month's end keeps to month ends; any other misses a month that lacks its day.
bool IsQuarterlyRepeatDue(std::string_view start, std::string_view date) {
    // The sign of the difference does not matter: January less October is -9, which still divides
    // by 3.
    if ((A4MONTH(date) - A4MONTH(start)) % MonthsPerQuarter != 0)
        return false;
    // From 30 April it falls on 31 July; from 30 August on 30 November, but not in February.
    return IsMonthEnd(start) ? IsMonthEnd(date) : A4DAY(date) == A4DAY(start);
}

bool IsMonthlyRepeatDue(std::string_view start, std::string_view date) {
    // From 31 January it falls on 28 February in a common year, on 31 March and on 30 April.
    return A4DAY(date) == A4DAY(start) || (IsMonthEnd(date) && A4DAY(start) > A4DAY(date));
}

/// Weekly and bi-weekly series fall on whole weeks or fortnights from their start.
bool IsWeeklyRepeatDue(int daysSinceStart, char frequency) {
    const int weeks = frequency == BiWeekly ? 2 : 1;
    // After 21 days a weekly series is due, but a bi-weekly one is not, as 21 % 14 leaves 7.
    return daysSinceStart % (weeks * DaysPerWeek) == 0;
}

} // namespace

bool IsRepeatDue(char frequency, std::string_view start, std::string_view date) {
    const DayNumber first = A4LONG(start);
    const int daysSinceStart = A4LONG(date) - first;
    // A date that is itself unreadable has no positive day number, so it counts as before the
    // start.
    if (first <= 0 || daysSinceStart < 0)
        return false;
    switch (frequency) {
    case Yearly: return IsYearlyRepeatDue(start, date);
    case Quarterly: return IsQuarterlyRepeatDue(start, date);
    case Monthly: return IsMonthlyRepeatDue(start, date);
    case BiWeekly:
    case Weekly: return IsWeeklyRepeatDue(daysSinceStart, frequency);
    case Daily: return true;
    default: return false;
    }
}

char FrequencyLetter(char frequency) {
    return Repeats(frequency) ? "YQMBWD"[frequency - Yearly] : ' ';
}

char FrequencyFromListIndex(int index) {
    // Index 1 gives '6', Daily, and index 6 gives '1', Yearly.
    return static_cast<char>(index <= 0 ? NoRepeat : Daily + 1 - index);
}

int ListIndexFromFrequency(char frequency) {
    return Repeats(frequency) ? Daily + 1 - frequency : 0;
}

} // namespace kv::planner
