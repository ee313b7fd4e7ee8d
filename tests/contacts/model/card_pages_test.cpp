/*
 * Checks how cards are spread over letter tabs and pages of two rows, and which card is
 * highlighted after a turn, a search or a deletion. Describe turns a page into one string. The
 * page keeps its letter and page number between calls, so each expectation builds on the step
 * before it.
 */
#include "contacts/model/card_pages.h"

#include "contacts/model/card_files.h"
#include "shell/data/fields.h"
#include "tests/support/cards.h"
#include "tests/support/installation.h"

#include <gmock/gmock.h>

namespace kv::contacts {
namespace {

/// "B1: Bell [Bond] >" is the second page of "B" with Bond highlighted and more to come.
std::string Describe(const CardPage& page) {
    std::string text = page.CurrentLetter + std::to_string(page.LetterPage) + ":";
    // Compares addresses, not names, so that only one of two cards called Bell gets the brackets.
    for (const CardRow& row : page.rows)
        text += &row == page.current() ? " [" + row.name + "]" : " " + row.name;
    return page.MorePages ? text + " >" : text;
}

class CardPagesTest : public testing::Test {
protected:
    test::Installation installation;
    CardPage page{.RowsPerPage = 2};
};

TEST_F(CardPagesTest, EveryNameHasATab) {
    test::AddNamedCards("CARD", {"\xC9mile", "Bell", "Zed", "Abel", "3M"});
    const TableView cards = ViewCards({"CARD"});
    // A name that starts with a digit goes under A, and one with an accented capital goes under Z,
    // after Zed.
    for (const char* expected : {"A0: [3M] Abel", "B0: [Bell]", "C0:", "Z0: [Zed] \xC9mile"}) {
        TurnToLetter(page, cards, expected[0]);
        EXPECT_EQ(Describe(page), expected);
    }

    ToggleOneRunView(page, cards);
    EXPECT_EQ(Describe(page), "A0: [3M] Abel >");
    // Changing the number alone loads nothing; FillCardRows reads the new rows.
    ++page.LetterPage;
    FillCardRows(page, cards);
    EXPECT_EQ(Describe(page), "A1: [Bell] Zed >");

    // Record 2 is the first card added. Locating it leaves the single run and shows the page of
    // its own letter.
    LocateCard(page, cards, 2);
    EXPECT_EQ(Describe(page), "Z0: Zed [\xC9mile]");
}

TEST_F(CardPagesTest, LocatesTheCardItselfAndLeavesAPageThatLostItsLastCard) {
    test::AddNamedCards("CARD", {"Cole", "Baum", "Bell", "Bell"});
    const TableView cards = ViewCards({"CARD"});
    // Baum and the first Bell fill page 0, so the second Bell, record 5, stands alone on page 1.
    // Deleting it empties that page, and the refill steps back to page 0 with its last row
    // highlighted.
    LocateCard(page, cards, 5);
    EXPECT_EQ(Describe(page), "B1: [Bell]");

    ASSERT_TRUE(DeleteRecord(cards, 5));
    FillCardRows(page, cards);
    EXPECT_EQ(Describe(page), "B0: Baum [Bell]");
}

TEST_F(CardPagesTest, StartsAtALetterThatHasCards) {
    test::AddNamedCards("CARD", {"Cole", "Moss"});
    const TableView cards = ViewCards({"CARD"});
    // From N no later letter has cards, so the search wraps round to C.
    for (const auto& [from, expected] : {std::pair('A', 'C'), {'D', 'M'}, {'M', 'M'}, {'N', 'C'}}) {
        ResetCardList(page, cards, from);
        EXPECT_EQ(page.CurrentLetter, expected) << from;
    }
}

} // namespace
} // namespace kv::contacts
