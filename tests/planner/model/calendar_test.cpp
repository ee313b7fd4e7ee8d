/*
 * Tests the month grid, the marks and texts of days, the appointment search and the row on which a
 * diary opens. The tests on the fixture fill an installation's tables through Enter or
 * StoreDayEntry, call the model and compare its answer or the stored rows. Their dates centre on
 * Today, 10 March 2027, from the shared fixture header, so another entry in that month can change
 * what SummarizeMonth marks.
 */
#include "planner/model/day_events.h"
#include "planner/model/diary_rows.h"
#include "planner/model/month.h"
#include "platform/system/files.h"
#include "tests/planner/model/diary_fixture.h"

namespace kv::planner {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Calendar : testing::Test {
    test::Installation installation;
};

TEST(MonthGrid, ASixthRowWrapsIntoTheFirst) {
    // January 2027 begins on a Friday.
    EXPECT_EQ(CellOfDate("20270101"), (GridCell{0, 5}));
    // The 1st is in column 5, so the 31st has index 5 + 30 = 35. Five rows hold the indexes 0 to
    // 34, so it goes to row 0, column 0.
    EXPECT_EQ(CellOfDate("20270131"), (GridCell{0, 0}));
    EXPECT_EQ(DateOfCell("20270115", {0, 0}), "20270131");
    EXPECT_EQ(DateOfCell("20270115", {4, 6}), "20270130");
    // Cell {0, 1} lies before the 1st and gets no wrapped day. The others have a row or column
    // outside the five by seven grid.
    for (const GridCell empty : {GridCell{0, 1}, {5, 0}, {-1, 6}, {1, 7}, {1, -1}})
        EXPECT_EQ(DateOfCell("20270115", empty), "");
}

TEST_F(Calendar, ADayIsMarkedByWhatItsDiaryShows) {
    Enter("20270301", "09:00A", {.description = "Board", .isKey = true});
    Enter("20270302", "12:30P", {"Lunch"});
    // The slots are half hours from 08:00, so neither 09:15A nor the daily 07:00A has a row, and
    // the 3rd stays unmarked.
    Enter("20270303", "09:15A", {"Between slots"});
    Enter("20270303", "07:00A", {"Too early", Daily});
    Enter("20270304", "10:00A", {"Swim", Weekly});
    Enter("20270311", "03:00P", {"Tea"});
    Enter("20260305", "10:00A", {"Last year"});

    std::vector<std::string> marked;
    for (const DaySummary& day : SummarizeMonth(Today).days) {
        if (day.morning || day.afternoon)
            marked.push_back(day.date.substr(6) + (day.morning ? "A" : "") + (day.afternoon ? "P" : "") +
                             day.keyDescription);
    }
    EXPECT_THAT(marked, ElementsAre("01ABoard", "02P", "04A", "11AP", "18A", "25A"));
}

TEST_F(Calendar, ADaysTextReachesTheEntryThatApplies) {
    const auto stored = [] {
        return test::TableRows(EventTable, {AEHFILE::Eh_Date, AEHFILE::Eh_Desc, AEHFILE::Eh_Ind});
    };
    ASSERT_TRUE(StoreDayEntry(Today, HolidayKind, "  "));
    EXPECT_THAT(stored(), IsEmpty());

    ASSERT_TRUE(StoreDayEntry("20200310", HolidayKind, "* Founders"));
    // A text with a leading asterisk holds for later years too, so this rewrites the record of
    // 2020 and adds none for 2027.
    ASSERT_TRUE(StoreDayEntry(Today, HolidayKind, " * Founders' Day"));
    EXPECT_THAT(stored(), ElementsAre("03102020|* Founders' Day|H"));

    ASSERT_TRUE(StoreDayEntry(Today, HolidayKind, "Jubilee"));
    ASSERT_TRUE(StoreDayEntry(Today, EventKind, "Fair"));
    EXPECT_THAT(stored(), ElementsAre("03102020|* Founders' Day|H", "03102027|Jubilee|H", "03102027|Fair|E"));

    // Two holidays apply to this date, its own and the one from 2020, so it takes two empty texts
    // to clear both. The event is of another kind and stays.
    ASSERT_TRUE(StoreDayEntry(Today, HolidayKind, ""));
    ASSERT_TRUE(StoreDayEntry(Today, HolidayKind, ""));
    EXPECT_THAT(stored(), ElementsAre("03102027|Fair|E"));
}

TEST_F(Calendar, TheSearchFindsTimedSinglesInWorkingHoursFromADateOn) {
    Enter("20280105", "09:00A", {"Dentist again"});
    Enter(Tomorrow, "06:45P", {"Late dentist"});
    Enter(Tomorrow, "09:00A", {.description = "DENTIST", .isKey = true});
    Enter(Tomorrow, "07:30A", {"Early dentist"});
    Enter(Yesterday, "09:00A", {"Past dentist"});
    Enter(Today, "10:00A", {"Dentist series", Daily});

    ASSERT_EQ(SearchAppointments("dentist", Today), SearchResult::Found);
    std::vector<std::string> found;
    for (const SearchHit& hit : ReadSearchHits())
        found.push_back(hit.date + hit.time);
    // Within a day the order is not by the clock: 06:45P comes ahead of 09:00A.
    EXPECT_THAT(found, ElementsAre("2027031106:45P", "2027031109:00A", "2028010509:00A"));
    EXPECT_THAT(FindFiles("APPOSRCH.*"), IsEmpty());

    EXPECT_EQ(SearchAppointments("early", Today), SearchResult::NoMatch);
    EXPECT_THAT(ReadSearchHits(), IsEmpty());
    EXPECT_EQ(SearchAppointments("dentist", "20280106"), SearchResult::NoMatch);
}

TEST_F(Calendar, TheDiaryOpensOnTheHitOrThePresentTime) {
    // Expected is the row, then the first row on the page. At 09:40 the row is 3 (09:30) and the
    // page starts one above, at 2. It starts no later than 21 - 10 = 11, which keeps a page of ten
    // full.
    const WorkingDay day{{8, 0}, {18, 0}, 30}; // 21 slots.
    const struct {
        TimeOfDay now;
        std::string date;
        SearchHit hit;
        int rowsPerPage;
        DiaryPosition expected;
    } cases[] = {
        {{9, 40}, Today, {}, 10, {3, 2}},
        {{17, 10}, Today, {}, 10, {18, 11}},
        {{17, 10}, Today, {}, 30, {18, 0}},
        {{6, 0}, Today, {}, 10, {0, 0}},
        {{21, 0}, Today, {}, 10, {20, 11}},
        {{9, 40}, Tomorrow, {}, 10, {0, 0}},
        {{9, 40}, Tomorrow, {Tomorrow, "04:00P"}, 10, {16, 11}},
        {{9, 40}, Tomorrow, {Tomorrow, "04:15P"}, 10, {NoDiaryRow, 0}},
        {{9, 40}, Today, {Tomorrow, "04:00P"}, 10, {3, 2}},
    };
    for (const auto& [now, date, hit, rowsPerPage, expected] : cases) {
        installation.clock.set({2027, 3, 10, now.hour, now.minute, 0});
        EXPECT_EQ(ChooseInitialDiaryRow(day, date, hit, rowsPerPage), expected) << now.hour << hit.time;
    }
}

} // namespace
} // namespace kv::planner
