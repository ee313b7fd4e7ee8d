/*
 * Checks how dates are shown, typed, converted and stepped. Stored dates are eight digits, year
 * first, and eight blanks stand for no date. The display order comes from the international
 * settings and the century of a typed year from the clock, so the fixture supplies a test machine
 * for both.
 */
#include "shell/support/dates.h"

#include "platform/system/profile.h"
#include "shell/support/times.h"
#include "tests/support/machine.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

class Dates : public testing::Test {
protected:
    // Members are constructed before this body runs, so the settings are read from the test
    // machine and each test starts from its values.
    Dates() { ReadInternationalSettings(); }

    test::Machine machine;
};

TEST_F(Dates, DisplayFollowsTheInternationalSettings) {
    EXPECT_EQ(DisplayDate("20270310"), "03/10/27");
    EXPECT_EQ(DisplayTime("01:30P"), "01:30P");
    WriteProfileString("intl", "iDate", "2");
    // The result tells whether the display changed: the value 2 has no effect here, while 1 below
    // switches to day first with dots.
    EXPECT_FALSE(ReadInternationalSettings());

    WriteProfileString("intl", "iDate", "1");
    EXPECT_TRUE(ReadInternationalSettings());
    EXPECT_FALSE(IsMonthFirst());
    EXPECT_EQ(DisplayDate("20270310"), "10.03.27");

    WriteProfileString("intl", "iTime", "1");
    EXPECT_TRUE(ReadInternationalSettings());
    EXPECT_EQ(DisplayTime("01:30P"), "13:30 ");
    EXPECT_EQ(DisplayDate("        ") + DisplayTime("      "), "");
}

TEST_F(Dates, TypedDatesAreReadInTheDisplayOrder) {
    for (const auto& [typed, date] : {std::pair("03/10/27", "20270310"),
                                      {"3/4/99", "20990304"},
                                      {"12/4/27  ", "20271204"},
                                      {"3/4/1958", "19580304"}})
        EXPECT_EQ(ParseEnteredDate(typed), date);
    // Text without three parts, or with another separator than the display's, is no date at all.
    for (const char* typed : {"", "3", "3/", "3/4", "3.4.27"})
        EXPECT_EQ(ParseEnteredDate(typed), std::nullopt) << typed;
    // These may fail in parsing or come out as an impossible date; value_or lets either pass as a
    // refusal.
    for (const char* typed : {"3/4/", "3/4/7", "3/4/195", "/4/27", "///", "123/4/27", "1M/04/27", "2/30/27"})
        EXPECT_FALSE(IsValidDate(ParseEnteredDate(typed).value_or(""))) << typed;

    SetDatePicture(1);
    // Two digits take the clock's century, so 27 now means 2127.
    machine.clock.set({2101, 1, 1});
    EXPECT_EQ(ParseEnteredDate("3.4.27"), "21270403");
}

// The target picture comes second and the source picture third. Letters are matched in turn, and
// those with no counterpart stay: "03/1" has only one D digit, which leaves "031D".
TEST_F(Dates, PicturesRearrangeWhatTheyShare) {
    EXPECT_EQ(ConvertByPicture("10.03.27", "MM/DD/YY", "DD.MM.YY"), "03/10/27");
    EXPECT_EQ(ConvertByPicture("03/10/27", "CCYYMMDD", "MM/DD/YY"), "CC270310");
    EXPECT_EQ(ConvertByPicture("20270310", "DD.MM.YY", "CCYYMMDD"), "10.03.27");
    EXPECT_EQ(ConvertByPicture("03/1", "CCYYMMDD", "MM/DD/YY"), "CCYY031D");
    EXPECT_EQ(ConvertByPicture("123", "MMDD", "MMM"), "12DD");
}

TEST_F(Dates, TheCalendarKnowsItsLeapYears) {
    for (const auto& [year, days] : {std::pair(1900, 28), {2000, 29}, {2027, 28}, {2028, 29}}) {
        EXPECT_EQ(GetDaysInMonth(2, year), days);
        EXPECT_EQ(IsValidDate(MakeDate(year, 2, 29)), days == 29);
    }
    EXPECT_EQ(GetDaysInMonth(13, 2027), 0);
}

TEST_F(Dates, SteppingCrossesYearsAndClampsTheDay) {
    EXPECT_EQ(AddDays("20271231", 1), "20280101");
    EXPECT_EQ(AddDays("20280301", -1), "20280229");
    EXPECT_EQ(AddMonths("20271231", 2), "20280229");
    EXPECT_EQ(AddMonths("20270131", -2), "20261130");
    EXPECT_EQ(AddYears("20280229", -1), "20270228");
    // An empty or impossible start and a result outside the calendar's years all give the blank
    // date.
    for (const std::string& none :
         {AddDays("", 2451545), AddMonths("20270231", 1), AddYears("99991231", 1), AddMonths("00000115", -1)})
        EXPECT_EQ(none, "        ");
}

} // namespace
} // namespace kv
