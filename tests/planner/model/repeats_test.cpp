/*
 * Tests when a repeating appointment falls due and which times a working day offers. IsRepeatDue
 * answers for a single day, so Occurrences builds the full set of dates in an independent way with
 * std::chrono, and the main test compares the two day by day. Both must keep the same month-end
 * rules, so a change to one needs the same change in the other.
 */
#include "planner/model/repeats.h"
#include "planner/model/working_day.h"
#include "platform/system/charset.h"

#include <gmock/gmock.h>

#include <chrono>
#include <set>

namespace kv::planner {
namespace {

using namespace std::chrono;

std::string Text(year_month_day date) {
    return Format("%04d%02u%02u", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()));
}

/// Steps from one occurrence to the next with the standard library's calendar, where the rules test a day.
std::set<sys_days> Occurrences(char frequency, sys_days start, sys_days until) {
    std::set<sys_days> found;
    // Relies on the order of the frequency codes: those counted in days come from BiWeekly
    // upwards, those counted in months below it.
    if (frequency >= BiWeekly) {
        const days step{frequency == Daily ? 1 : frequency == Weekly ? 7 : 14};
        for (sys_days day = start; day <= until; day += step)
            found.insert(day);
        return found;
    }
    const year_month_day first{start};
    const bool fromMonthEnd = first == first.year() / first.month() / last;
    const months step{frequency == Monthly ? 1 : frequency == Quarterly ? 3 : 12};
    // Steps by year and month, which cannot give an invalid date as adding a month to the 31st
    // could. The caller's end is the last day of a month, so no date found lies beyond it.
    for (year_month month = first.year() / first.month(); sys_days{month / 1} <= until; month += step) {
        const year_month_day same = month / first.day();
        // Quarterly from 30 November 2095, a month's end, gives 29 February and then 31 May.
        // Monthly from the 31st gives 30 April. Yearly from 29 February skips years without that
        // day.
        if ((frequency == Quarterly && fromMonthEnd) || (frequency == Monthly && !same.ok()))
            found.insert(month / last);
        else if (same.ok())
            found.insert(same);
    }
    return found;
}

TEST(Repeats, AgreeWithSteppingThroughTheCalendar) {
    // 2096 is a leap year and 2100 is not.
    const sys_days from = 2095y / January / 1;
    const sys_days until = 2101y / March / 31;
    for (sys_days start = 2095y / February / 1; start < sys_days{2096y / April / 2}; start += days{1}) {
        // Only the 1st and the 28th to 31st are tried as starts, because the rules differ around
        // the end of a month.
        if (const auto day = static_cast<unsigned>(year_month_day{start}.day()); day > 1 && day < 28)
            continue;
        const std::string startText = Text(start);
        for (char frequency = Yearly; frequency <= Daily; ++frequency) {
            const std::set<sys_days> expected = Occurrences(frequency, start, until);
            for (sys_days day = from; day <= until; day += days{1})
                ASSERT_EQ(IsRepeatDue(frequency, startText, Text(day)), expected.contains(day))
                    << FrequencyLetter(frequency) << " from " << startText << " on " << Text(day);
        }
    }
}

TEST(Repeats, ADamagedSeriesNeverFallsDue) {
    for (const char frequency : {'0', '7', ' ', '\xff'})
        EXPECT_FALSE(IsRepeatDue(frequency, "20270310", "20270310"));
    EXPECT_FALSE(IsRepeatDue(Daily, "        ", "20270310"));
    // 31 February has the form of a date but does not exist.
    EXPECT_FALSE(IsRepeatDue(Daily, "20270231", "20270310"));
}

TEST(SlotTimes, RunFromTheBeginUpToAndIncludingTheEnd) {
    const auto times = [](const WorkingDay& day) {
        std::string text;
        for (const TimeOfDay time : SlotTimes(day))
            text += FormatTime24(time);
        return text;
    };
    // Each new hour starts again at its full hour: 08:45 is followed by 09:00, not 09:15.
    EXPECT_EQ(times({{8, 15}, {10, 0}, 30}), "08:15 08:45 09:00 09:30 10:00 ");
    EXPECT_EQ(times({{22, 0}, {1, 0}, 60}), "22:00 23:00 00:00 01:00 ");
    EXPECT_EQ(times({{17, 45}, {18, 30}, 15}), "17:45 18:00 18:15 18:30 ");
    EXPECT_EQ(times({{9, 15}, {9, 30}, 15}), "09:15 09:30 ");
}

} // namespace
} // namespace kv::planner
