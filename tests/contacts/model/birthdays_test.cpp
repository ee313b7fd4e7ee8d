/*
 * Checks the lists that BuildBirthdayList makes in its two forms: without arguments it covers
 * today and tomorrow in every book, and with a book, an occasion and a month it covers that book
 * alone. The installation's clock decides which day is today. Rows flattens a list to
 * "who|book|date" strings, so one comparison covers order and content.
 */
#include "contacts/model/birthdays.h"

#include "shell/data/directory.h"
#include "shell/data/parameters.h"
#include "tests/support/cards.h"
#include "tests/support/installation.h"

#include <gmock/gmock.h>

namespace kv::contacts {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> Rows(const std::optional<BirthdayList>& list, Occasion occasion) {
    std::vector<std::string> rows;
    // A missing list makes value() throw, so a test that expects no rows still proves that a list
    // was built.
    for (const BirthdayEntry& entry : list.value().of(occasion))
        rows.push_back(entry.who + "|" + entry.book + "|" + entry.date);
    return rows;
}

class Birthdays : public testing::Test {
protected:
    test::Installation installation;
};

TEST_F(Birthdays, StartUpListTakesTodayThenTomorrowFromEveryBook) {
    // Today is 10 March 2027. Bell's dates, 9 and 12 March, fall just outside the two days on
    // either side.
    test::AddCards("CARD", {{.Name = "Abel", .Co_Name = "Acme", .Br_Date = "19710311"},
                            {.Name = "Bell", .Br_Date = "19600309", .An_Date = "19900312"},
                            {.Name = "Cole"}});
    test::AddCards("WORK", {{.Name = "Dunn", .Br_Date = "19600310", .An_Date = "19850310"}});

    const auto list = BuildBirthdayList();
    // Today comes before tomorrow whatever the book, and the date carries the year in which the
    // day falls, not the stored one. The comma after the name stays when there is no company.
    EXPECT_THAT(Rows(list, Birthday), ElementsAre("Dunn,|WORK|20270310", "Abel, Acme|CARD|20270311"));
    EXPECT_THAT(Rows(list, Anniversary), ElementsAre("Dunn,|WORK|20270310"));
    EXPECT_FALSE(TableExists(BirthdayListTable));

    ASSERT_TRUE(WriteParameters({{KVPARAM::BirthdayCheck, 'D'}}));
    EXPECT_THAT(Rows(BuildBirthdayList(), Birthday), IsEmpty());
}

TEST_F(Birthdays, TomorrowIsFoundAcrossTheEndOfAMonthAndOfAYear) {
    test::AddCards("CARD", {{.Name = "April", .Br_Date = "19700401"},
                            {.Name = "January", .Br_Date = "19700101"},
                            {.Name = "Leap", .Br_Date = "19720229"},
                            {.Name = "Silvester", .Br_Date = "19801231"}});
    // Someone born on 29 February is listed under 1 March in 2027, which has no such day, and
    // under the 29th in 2028. On 31 December the second entry already belongs to the next year.
    const std::pair<LocalTime, std::vector<std::string>> cases[] = {
        {{2027, 3, 31}, {"April,|CARD|20270401"}},
        {{2027, 12, 31}, {"Silvester,|CARD|20271231", "January,|CARD|20280101"}},
        {{2027, 2, 28}, {"Leap,|CARD|20270301"}},
        {{2028, 2, 28}, {"Leap,|CARD|20280229"}},
    };
    for (const auto& [today, rows] : cases) {
        installation.clock.set(today);
        EXPECT_EQ(Rows(BuildBirthdayList(), Birthday), rows);
    }
}

TEST_F(Birthdays, MonthListsGoByMonthAndDayWhateverTheYear) {
    test::AddCards("CARD", {{.Name = "Abel", .Br_Date = "19500320", .An_Date = "19800101"},
                            {.Name = "Bell", .Br_Date = "19990302"},
                            {.Name = "Cole", .Br_Date = "20000229"},
                            {.Name = "Dunn"},
                            {.Name = "Egan", .Br_Date = "20010228"}});

    // The book column is empty because the request names the book, and the dates keep their stored
    // years. Bell's 2 March 1999 precedes Abel's 20 March 1950 since only month and day count.
    EXPECT_THAT(Rows(BuildBirthdayList({"CARD", Birthday, 3}), Birthday),
                ElementsAre("Bell,||19990302", "Abel,||19500320"));
    EXPECT_THAT(Rows(BuildBirthdayList({"CARD", Birthday, AllMonths}), Birthday),
                ElementsAre("Egan,||20010228", "Cole,||20000229", "Bell,||19990302", "Abel,||19500320"));
    EXPECT_THAT(Rows(BuildBirthdayList({"CARD", Anniversary, AllMonths}), Anniversary),
                ElementsAre("Abel,||19800101"));
}

} // namespace
} // namespace kv::contacts
