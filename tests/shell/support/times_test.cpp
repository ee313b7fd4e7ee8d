/*
 * Checks the stored twelve-hour times: their text form, their sort keys and steps towards a limit.
 * Midnight is written with hour 00, not 12.
 */
#include "shell/support/times.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

// Comparing each key with the one before proves the order for the whole day, with a blank time
// ahead of midnight.
TEST(Times, EveryMinuteOfTheDayReadsBackAndSortsInItsTurn) {
    std::string previousKey = TimeSortKey("      ");
    for (int minute = 0; minute < MinutesPerDay; ++minute) {
        const std::string stored = FormatTime12(TimeOfDay::fromMinutes(minute));
        ASSERT_EQ(ParseTimeText(stored).minutesSinceMidnight(), minute) << stored;
        ASSERT_LT(previousKey, TimeSortKey(stored));
        previousKey = TimeSortKey(stored);
    }
}

TEST(Times, StoredFormsAroundMidnightAndNoon) {
    EXPECT_EQ(FormatTime12({0, 5}), "00:05A");
    EXPECT_EQ(FormatTime12({12, 0}), "12:00P");
    EXPECT_EQ(FormatTime12({13, 30}), "01:30P");
    EXPECT_EQ(ParseTimeText("12:15A"), (TimeOfDay{12, 15}));
    EXPECT_EQ(ParseTimeText(""), TimeOfDay());
    // Noon's hour gets N, which sorts between A and P; with P it would land after 01:30P.
    EXPECT_EQ(TimeSortKey("12:30P"), "N12:30");
}

TEST(Times, SteppingReachesALimitButDoesNotPassIt) {
    EXPECT_EQ(AddMinutesWithinLimit("11:45A", "06:00P", 30), "12:15P");
    EXPECT_EQ(AddMinutesWithinLimit("05:30P", "06:00P", 30), "06:00P");
    // 05:45P plus 30 minutes would pass 06:00P, so the time stays put instead of being cut to the
    // limit.
    EXPECT_EQ(AddMinutesWithinLimit("05:45P", "06:00P", 30), "05:45P");
    EXPECT_EQ(AddMinutesWithinLimit("11:30P", "11:30P", 30), "00:00A");

    EXPECT_EQ(SubtractMinutesWithinLimit("01:15P", "08:00A", 30), "12:45P");
    EXPECT_EQ(SubtractMinutesWithinLimit("09:00A", "08:00A", 60), "08:00A");
    EXPECT_EQ(SubtractMinutesWithinLimit("08:00A", "08:00A", 15), "08:00A");
    EXPECT_EQ(SubtractMinutesWithinLimit("00:15A", "00:00A", 30), "00:15A");
}

} // namespace
} // namespace kv
