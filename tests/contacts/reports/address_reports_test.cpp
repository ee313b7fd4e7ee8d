/*
 * Prints the address book, birthday and anniversary lists and mailing labels, and compares the
 * words, their pages and their places on the sheet with what the cards should give. Cards are
 * stored first, then a report is started, either from the program's dialogs or by a direct call
 * wrapped in print(). Books of one or two cards check the exact text; a book of 110 checks on each
 * paper that nothing is lost or doubled at a page break. The last test starts the program itself,
 * which brings up the day's birthdays.
 */
#include "contacts/model/us_address.h"
#include "contacts/reports/address_reports.h"
#include "contacts/reports/birthday_reports.h"
#include "contacts/reports/labels.h"
#include "resources/address_book.h"
#include "resources/printing.h"
#include "shell/support/dates.h"
#include "tests/contacts/reports/report_test.h"
#include "tests/support/cards.h"

namespace kv::test {
namespace {

using namespace contacts;

const CardRecord Bell{.Name = "Ann Bell",
                      .Co_Name = "Bell & Sons",
                      .O_Addr1 = "12 High Street",
                      .O_Addr3 = JoinCityLine("Boston", "MA", "02110"),
                      .O_Telno = "555-0100",
                      .O_Fax = "555-0101",
                      .O_Telex = "ann@bell.example",
                      .N_Pad = "Met at the fair.",
                      .Ref_Title = "Dr.",
                      .Desig = "Director",
                      .Br_Date = "19600320",
                      .An_Date = "19850907"};
const CardRecord Cole{.Name = "Carl Cole", .O_RTelno = "555-0200", .Br_Date = "19710102"};

class AddressReports : public ReportTest {
protected:
    // Cole is added before Bell, so the order on paper has to come from the names. OtherPhoneKind
    // 'E' makes O_Telex print as Em.
    void openFormats() {
        AddCards("CARD", {Cole, Bell});
        ASSERT_TRUE(WriteParameters({{KVPARAM::OtherPhoneKind, 'E'}}));
        open(CMD_ADDRESS_BOOK);
        click(ADDRESS::Print);
    }
};

TEST_F(AddressReports, TheThreeReportsAddAddressesAndThenNotes) {
    ASSERT_TRUE(WriteParameters({{KVPARAM::LeftMargin, '1'}}));
    openFormats();
    Printout::Page page = {"A",           "CARD",          "Ann Bell",      "Director",
                           "Bell & Sons", "Bs : 555-0100", "Fx : 555-0101", "Em : ann@bell.example",
                           "C",           "CARD",          "Carl Cole",     "Hm : 555-0200"};
    EXPECT_THAT(printChoice().pages, ElementsAre(page));

    press("Alt+D");
    // Place 5 is right after the company, so the address comes before the telephone numbers.
    page.insert(page.begin() + 5, {"12 High Street", "Boston MA 02110"});
    EXPECT_THAT(printChoice().pages, ElementsAre(page));

    press("Alt+I");
    // The last four texts are the whole entry of the second card, from its letter C on, so the
    // note closes the first card's entry.
    page.insert(page.end() - 4, {"Note", "Met at the fair."});
    const Printout printout = printChoice();
    EXPECT_THAT(printout.pages, ElementsAre(page));
    // A third of the right edge before it: Letter paper with a left margin ends its lines at 495.
    constexpr int PaperEdge = 20;
    EXPECT_EQ(printout.find("Note").rect.x - PaperEdge, 495 - 495 / 3);
}

TEST_F(AddressReports, OnlyMarkedOrFoundCardsArePrintedAndNoBirthdaysThen) {
    AddCards("CARD", {Cole, Bell});
    open(CMD_ADDRESS_BOOK);
    const auto expectOnly = [&](const char* name) {
        click(ADDRESS::PrintMarked);
        EXPECT_FALSE(isEnabled(ADDR_PRINT::Birthdays) || isEnabled(ADDR_PRINT::Anniversaries));
        const Printout printout = printChoice();
        EXPECT_EQ(printout.pages.at(0).at(2), name);
        // Each printed card carries its book's name once, so a single CARD means a single card.
        EXPECT_EQ(printout.wordsLike("CARD").size(), 1U);
        press("Esc");
        // The marks of one round have to go before the next, which must print one card and no
        // more.
        click(ADDRESS::CancelSelection);
    };
    click(ADDRESS::Select);
    press("Return");
    expectOnly("Ann Bell");

    click(ADDRESS::Search);
    type("Carl\n");
    expectOnly("Carl Cole");
}

TEST_F(AddressReports, BirthdaysAndAnniversariesOfAMonthOrOfAll) {
    openFormats();
    press("Alt+B");
    screenshot("print-formats");
    EXPECT_EQ(focusedId(), ADDR_PRINT::BirthdayMonth);
    EXPECT_THAT(printChoice().pages, ElementsAre(ElementsAre("Birthday List for March Address Book: CARD",
                                                             "Ann Bell, Bell & Sons 03/20/60")));
    // End chooses all months: the heading then names none, and each month with a birthday gets its
    // own line.
    press("End");
    EXPECT_THAT(printChoice().pages,
                ElementsAre(ElementsAre("Birthday List Address Book: CARD", "January", "Carl Cole, 01/02/71",
                                        "March", "Ann Bell, Bell & Sons 03/20/60")));

    press("Alt+A Return");
    EXPECT_EQ(dismiss(), "Caution: No Records to Print");
    // The anniversaries begin at March as well; six steps down lead to September, the month of
    // 19850907.
    press("Down Down Down Down Down Down");
    EXPECT_THAT(printChoice().pages,
                ElementsAre(ElementsAre("Anniversary List for September Address Book: CARD",
                                        "Ann Bell, Bell & Sons 09/07/85")));
}

TEST_F(AddressReports, LabelsCloseUpTheirLinesAndMayHaveAHeading) {
    openFormats();
    press("Alt+M Return");
    const Printout standard = printChoice();
    EXPECT_EQ(standard.sheetSize.width, 850);
    EXPECT_THAT(standard.pages, ElementsAre(ElementsAre("Dr. Ann Bell", "Director", "Bell & Sons",
                                                        "12 High Street", "Boston MA 02110"),
                                            ElementsAre("Carl Cole")));
    // In hundredths of an inch, like the width 850 of Letter paper: the second column of labels
    // begins 419 to the right of the first.
    EXPECT_EQ(standard.find("Carl").rect.x - standard.find("Dr.").rect.x, 419);

    press("Return Alt+N Tab");
    // The heading takes the place of the name and the job title; company and address stay.
    type("The Manager");
    screenshot("label-options");
    EXPECT_THAT(printChoice().pages.at(0),
                ElementsAre("The Manager", "Bell & Sons", "12 High Street", "Boston MA 02110"));

    press("Alt+P");
    EXPECT_EQ(printChoice().sheetSize.width, 1100);
}

TEST_F(AddressReports, AnExactlyFullSheetOfLabelsIsNotFollowedByABlankOne) {
    const auto printLabels = [&](int height = 100) {
        return print([height] { PrintMailingLabels(MainWindow, {"CARD"}, {{"", height, 419}}); });
    };
    // At a height of 100 a sheet takes ten rows of two labels. Twenty fill it exactly, and the
    // twentieth lies nine rows down, 900, and one column over, 419.
    AddNamedCards("CARD", Numbered("Name", 20));
    EXPECT_EQ(printLabels().sheets, 1);

    AddNamedCards("CARD", {"Name021"});
    const Printout printout = printLabels();
    EXPECT_EQ(printout.find("Name021").sheet, 2);
    EXPECT_EQ(printout.find("Name021").rect, printout.find("Name001").rect);
    EXPECT_EQ(printout.find("Name020").rect, printout.find("Name001").rect.moved(419, 900));
    EXPECT_EQ(printLabels(300).find("Name001").rect, printout.find("Name001").rect)
        << "Whatever their height, labels begin at the top of the sheet with their first line";
}

TEST_F(AddressReports, EveryCardAppearsOnceAndWholeOnEveryPaper) {
    const std::vector<std::string> names = Numbered("Name", 110);
    const std::string widest(35, 'W');
    std::vector<CardRecord> cards;
    // A new initial every seven cards gives letters from A to P in the order of the numbers.
    // Addresses on every third card and notes of 0, 9, 18 or 27 words make the entries unequal in
    // height, so page breaks meet them at different points.
    for (int place = 0; place < 110; ++place) {
        const std::string address = place % 3 == 0 ? widest : "";
        cards.push_back({static_cast<char>('A' + place / 7) + (" " + names[place]), widest, address, address,
                         address, address, Format("Phone%03d", place)});
        cards.back().N_Pad = Sentence(Numbered("note", place % 4 * 9));
        // Two days apart from April 1, the last birthday falls 218 days later, on November 5, so
        // all lie within one calendar year in card order.
        cards.back().Br_Date = AddDays("19700401", 2 * place);
    }
    AddCards("CARD", cards);
    BirthdayList atHand{"20270310"};
    // Makes 42 birthdays for today, 38 for tomorrow and 30 anniversaries for tomorrow, in the
    // order in which they are printed.
    for (int place = 0; place < 110; ++place)
        (place < 80 ? atHand.birthdays : atHand.anniversaries)
            .push_back({names[place] + " " + widest, "WWWWWW", place < 42 ? "20270310" : "20270311"});

    onEveryPaper([&] {
        const Printout book =
            print([] { PrintAddressBook(MainWindow, {"CARD"}, AddressReport::CompleteContacts); });
        EXPECT_EQ(book.wordsLike("Name"), names);
        // A number above its name would mean that a card was split, with its lower part at the top
        // of the next page.
        for (int place = 0; place < 110; ++place)
            EXPECT_GT(book.find(Format("Phone%03d", place)).rect.y, book.find(names[place]).rect.y);

        EXPECT_EQ(
            print([] { PrintBirthdayList(MainWindow, BirthdayListMonth{"CARD"}); }).wordsLike("Name").size(),
            names.size());
        EXPECT_EQ(print([&] { PrintBirthdayList(MainWindow, atHand); }).wordsLike("Name"), names);
        EXPECT_EQ(print([] {
                      PrintMailingLabels(MainWindow, {"CARD"}, {{"", 100, 400}});
                  }).wordsLike("Name"),
                  names);
    });
}

TEST_F(AddressReports, TheFirstStartOfADayShowsAndPrintsTodaysAndTomorrowsBirthdays) {
    // On the last day of the year tomorrow is January 1 of the next, so the search has to carry
    // over both month and year.
    clock.set({2027, 12, 31, 9});
    AddCards("CARD", {{.Name = "Ann Bell", .Br_Date = "19600101", .An_Date = "19850101"}});
    AddCards("WORK", {{.Name = "Carl Cole", .Co_Name = "Acme", .Br_Date = "19711231"}});

    start();
    screenshot("birthdays");
    const Rect placed = GetWindowRect(top());
    // Somewhat left of the middle: a width of 239 would leave 460 and give x 200, where centering
    // gives 230.
    EXPECT_EQ(placed.x, (699 - placed.width) * 10 / 23);
    EXPECT_EQ(placed.y, (19 + 581 - placed.height) / 2) << "placed by the work area of 700 x 581 at (0, 19)";
    EXPECT_EQ(caption(), "Birthday & Anniversary List");
    EXPECT_THAT(rows(ADDRBDAY::Birthdays),
                ElementsAre("TODAY'S BIRTHDAYS", "Carl Cole, Acme", "TOMORROW'S BIRTHDAYS", "Ann Bell,"));
    EXPECT_THAT(rows(ADDRBDAY::Anniversaries), ElementsAre("TOMORROW'S ANNIVESARIES", "Ann Bell,"));

    press("Alt+R");
    EXPECT_THAT(
        confirm().pages,
        ElementsAre(ElementsAre("Birthday & Anniversary List", "TODAY'S BIRTHDAYS: 12/31/27",
                                "Carl Cole, Acme WORK", "TOMORROW'S BIRTHDAYS: 01/01/28", "Ann Bell, CARD",
                                "TOMORROW'S ANNIVERSARIES: 01/01/28", "Ann Bell, CARD")));
    EXPECT_EQ(focusedId(), ADDRBDAY::Birthdays);
    press("Alt+C");
    EXPECT_EQ(top(), MainWindow);

    // The second start on the same day goes straight to the main window.
    start();
    EXPECT_EQ(top(), MainWindow);
}

} // namespace
} // namespace kv::test
