/*
 * Checks which records the filter functions keep. A test fills a table of its fresh installation,
 * then Kept() walks a filtered view and joins one field of the records into a string such as
 * [a][c], so a single comparison shows both what was kept and in what order.
 */
#include "shell/data/filters.h"

#include "shell/data/catalogue.h"
#include "tests/shell/data/data_test.h"

namespace kv::test {
namespace {

using Filters = DataTest;

/// One field of every record that the filter keeps. In record order, where deleted records come by too.
template <typename Argument>
std::string Kept(const SharedTable& table, int field,
                 FilterAnswer (*filter)(const TableHandle&, const Argument*),
                 const std::type_identity_t<Argument>& argument) {
    // The view is given the address of `argument`, which must outlive it; a temporary in the
    // caller's expression does. Argument is deduced from the filter alone, so a caller may pass a
    // literal that converts to it.
    const TableView view(table, filter, &argument);
    D4TAG_SELECT(view, {});
    std::string kept;
    for (X4TOP(view); !D4EOF(view); X4SKIP(view))
        kept += "[" + FieldText(view[field]) + "]";
    return kept;
}

TEST_F(Filters, ATaskMeetsEveryConditionThatIsSet) {
    const SharedTable list = ToDoTable(ToDoList::Later);
    fill(list, {TODO::thead, TODO::Priority, TODO::Ddate, TODO::Sflg},
         {{"a", "1", "20270309", "OPEN"}, {"b", "2", "20270310", "OPENED"}, {"c", "1", "20270311"}, {"d"}});
    const auto kept = [&](const ToDoFilter& filter) {
        return Kept(list, TODO::thead, TODOFILTERFUNC, filter);
    };
    EXPECT_EQ(kept({}), "[a][b][c][d]");
    EXPECT_EQ(kept({.priority = '1'}), "[a][c]");
    EXPECT_EQ(kept({.dueDate = "20270310"}), "[b]");
    // The task d has no date: it counts as due by this day, but not as due on it.
    EXPECT_EQ(kept({.dueBy = "20270310"}), "[a][b][d]");
    // Trailing blanks are ignored, yet the whole word has to match, so OPENED is out.
    EXPECT_EQ(kept({.status = "OPEN  "}), "[a]");
    EXPECT_EQ(kept({.dueBy = "20270310", .priority = '1'}), "[a]");
}

TEST_F(Filters, FollowUpsAreSearchedInTheirNotes) {
    fill(FollowUpTable, {FOLLOWUP::Fdesc, FOLLOWUP::Find, FOLLOWUP::Fnote},
         {{"a", "0", "Buy the Cake"}, {"cake", "0"}, {"c", "3", "pancakes"}});
    const auto kept = [](const FollowUpFilter& filter) {
        return Kept(FollowUpTable, FOLLOWUP::Fdesc, FUFILTERFUNC, filter);
    };
    EXPECT_EQ(kept({.category = 0}), "[a][cake]");
    // The search ignores case and reads the note, so the title `cake` is not found while
    // `pancakes` is. Category 0 above is a real category; with none set, 0 and 3 both pass.
    EXPECT_EQ(kept({.searchText = "caKe"}), "[a][c]");
    EXPECT_EQ(kept({.searchText = "cake", .category = 3}), "[c]");
}

TEST_F(Filters, AppointmentsByCutOffOrByText) {
    fill(AppointTable, {APPOINT::App_Desc, APPOINT::App_Date, APPOINT::App_Time},
         {{"Lunch", "20261231", "12:00P"}, {"Key lunch", "20270310"}, {"Golf", "20270311", "09:00A"}});
    const auto kept = [](const AppointmentFilter& filter) {
        return Kept(AppointTable, APPOINT::App_Desc, APPOINTFILTERFUNC, filter);
    };
    // The cut-off day itself is kept.
    EXPECT_EQ(kept({.cutOffDate = "20270310"}), "[Lunch][Key lunch]");
    // Key lunch holds these letters too, but it has no time and the text search passes it over.
    EXPECT_EQ(kept({.searchText = "UNC"}), "[Lunch]");
}

TEST_F(Filters, OneFieldPicksCallsEventsConversionsAndBirthdays) {
    fill(PhoneListTable, {PHONLIST::Tstr, PHONLIST::Tdate}, {{"a", "20270310"}, {"b", "20270311"}});
    EXPECT_EQ(Kept(PhoneListTable, PHONLIST::Tstr, TELEFILTERFUNC, "20270311"), "[b]");
    // An empty date keeps both records, as '\0' does for the birthdays below.
    EXPECT_EQ(Kept(PhoneListTable, PHONLIST::Tstr, TELEFILTERFUNC, ""), "[a][b]");

    fill(EventTable, {AEHFILE::Eh_Desc, AEHFILE::Eh_Ind}, {{"a", "H"}, {"b", "E"}});
    EXPECT_EQ(Kept(EventTable, AEHFILE::Eh_Desc, EHFILEFILTERFUNC, EventKind), "[b]");

    // The blanks belong to the type: without them, or with one more, nothing matches.
    EXPECT_EQ(Kept(ConversionTable, CONVERT::Order, CONVERTFILTERFUNC, "TEMP      "), "[1][2][3]");
    for (const char* type : {"TEMP", "TEM", "TEMP       "})
        EXPECT_EQ(Kept(ConversionTable, CONVERT::Order, CONVERTFILTERFUNC, type), "") << type;

    // A card's sixth field stands in for Bran_Ind.
    ASSERT_TRUE(CreateTable(BirthdayListTable, LayoutOf(CardTable(DefaultBookName))));
    fill(BirthdayListTable, {CARDBRAN::Name, CARDBRAN::Bran_Ind}, {{"a", "A"}, {"b", "B"}});
    EXPECT_EQ(Kept(BirthdayListTable, CARDBRAN::Name, CARDBRANFILTERFUNC, 'B'), "[b]");
    EXPECT_EQ(Kept(BirthdayListTable, CARDBRAN::Name, CARDBRANFILTERFUNC, '\0'), "[a][b]");
}

TEST_F(Filters, CardsOfTodayAndTomorrowAlsoAcrossTheEndOfAMonth) {
    const SharedTable book = CardTable(DefaultBookName);
    fill(book, {CARD::Name, CARD::Br_Date, CARD::An_Date},
         {{"Jan 1", "19500101"},
          {"Feb 29", "19600229"},
          {"Mar 1", "19700615", "19990301"},
          {"Dec 1", "19801201"},
          {"Dec 31", "19801231"},
          {"none"}});
    // The year does not count. On 31 December tomorrow is 1 January; wrapping the day without the
    // month would bring in Dec 1. A card of 29 February also shows on 28 February 2027, when the
    // next day is 1 March. Mar 1 is found by its second date, 19990301, as its first is in June.
    for (const auto& [today, cards] : {std::pair("20271230", "[Dec 31]"),
                                       {"20271231", "[Jan 1][Dec 31]"},
                                       {"20270228", "[Feb 29][Mar 1]"},
                                       {"20280228", "[Feb 29]"},
                                       {"20280229", "[Feb 29][Mar 1]"},
                                       {"20270302", ""},
                                       {"", ""}})
        EXPECT_EQ(Kept(book, CARD::Name, CARDFILTERFUNC, today), cards) << today;
}

} // namespace
} // namespace kv::test
