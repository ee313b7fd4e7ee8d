/*
 * Fills the event table with dated rows and checks what LookUpDayEvents returns for a day. The
 * rows hold their date as month, day, year, while the lookup takes it year first. A row whose
 * description begins with a star recurs in later years; the others belong to their own date. The
 * cases fix which rows win when several match and how a stored description becomes display text.
 */
#include "shell/data/holidays.h"

#include "tests/shell/data/data_test.h"

namespace kv::test {
namespace {

class Holidays : public DataTest {
protected:
    static void enter(const std::vector<std::vector<const char*>>& entries) {
        fill(EventTable, {AEHFILE::Eh_Date, AEHFILE::Eh_Ind, AEHFILE::Eh_Desc}, entries);
    }

    static std::vector<std::string> shown(std::string_view date) {
        std::vector<std::string> texts;
        for (const EventEntry& entry : LookUpDayEvents(date).entries)
            texts.push_back(entry.text());
        return texts;
    }
};

TEST_F(Holidays, AYearlyEntryShowsOnceFromItsOwnYearOnWhateverCameBefore) {
    enter({{"05012020", "E", "Fair"},
           {"05012021", "E", "Race"},
           {"05012025", "H", "* May Day"},
           {"04302020", "H", "*Eve"},
           {"05022020", "H", "*Morrow"}});
    EXPECT_THAT(shown("20210501"), ElementsAre("Race"));
    // Fair and Race have no star, so they stay in 2020 and 2021, and the starred May Day does not
    // begin until 2025.
    EXPECT_THAT(shown("20240501"), IsEmpty());
    EXPECT_THAT(shown("20250501"), ElementsAre("May Day"));
    EXPECT_THAT(shown("20990501"), ElementsAre("May Day"));
    EXPECT_THAT(shown("20270503"), IsEmpty());
}

TEST_F(Holidays, ADayShowsTwoItsOwnFirstAndOneOfEachKind) {
    enter({{"05012020", "H", "*First"}, {"05012021", "H", "*Second"}, {"05012027", "H", "Own"}});
    EXPECT_THAT(shown("20260501"), ElementsAre("First", "Second"));
    // Own exists in 2027 alone and goes ahead of the recurring rows, which pushes Second out of
    // the two places.
    EXPECT_THAT(shown("20270501"), ElementsAre("Own", "First"));
    EXPECT_EQ(LookUpDayEvents("20270501").eventText(), "");

    // The starred event takes the second place from First, because Own already stands for the
    // holidays.
    enter({{"05012022", "E", "*Fair"}});
    const DayEvents day = LookUpDayEvents("20270501");
    EXPECT_EQ(day.entries.size(), 2U);
    EXPECT_EQ(day.holidayText(), "Own");
    EXPECT_EQ(day.eventText(), "Fair");
}

TEST_F(Holidays, OnlyTheStarAndOneBlankAreDropped) {
    for (const auto& [stored, text] : {std::pair("*Fair", "Fair"),
                                       {"* Fair", "Fair"},
                                       {"*  Fair", " Fair"},
                                       {"*", ""},
                                       {"A * B", "A * B"}})
        EXPECT_EQ(EventEntry{{.description = stored}}.text(), text);
}

} // namespace
} // namespace kv::test
