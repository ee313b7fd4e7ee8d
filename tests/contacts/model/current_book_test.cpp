/*
 * Checks the open book: which file is opened, which names a new one may have, and how cards are
 * marked, searched, copied, moved and annotated. A selection marks cards in the book itself,
 * whereas a search also puts its hits into a separate table that must vanish afterwards. Both
 * leave a set of marked cards that DeleteMarkedCards and CopyMarkedCards work on, and book.mode
 * tells which kind is active. Several tests close and reopen the book, or make the disk fail, to
 * see what survives.
 */
#include "contacts/model/card_search.h"
#include "contacts/model/us_address.h"
#include "shell/data/catalogue.h"
#include "shell/data/directory.h"
#include "shell/data/parameters.h"
#include "shell/support/dates.h"
#include "tests/support/cards.h"
#include "tests/support/installation.h"

#include <gmock/gmock.h>

namespace kv::contacts {
namespace {

using test::CardNames;
using testing::ElementsAre;
using testing::IsEmpty;
using Names = std::vector<std::string>;

// Record numbers follow the order in which the constructor adds the cards, beginning at 2.
constexpr RecordNumber Cole = 2;
constexpr RecordNumber Abel = 3;
constexpr RecordNumber Bell = 4;

Names NamesOf(const CardSource& source) {
    const TableView cards = ViewCards(source);
    Names names;
    // The loop is needed for its side effect: stepping through the view moves it to the card that
    // LoadCardRecord then reads.
    for ([[maybe_unused]] const RecordNumber card : cards)
        names.push_back(LoadCardRecord(cards).Name);
    return names;
}

class CurrentBookTest : public testing::Test {
protected:
    CurrentBookTest() {
        test::AddCards("CARD", {{.Name = "Cole", .N_Pad = "Plays chess"}, {"Abel"}, {"Bell"}});
        book = OpenCardFile();
    }

    void select(const std::vector<RecordNumber>& cards) {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(BeginSelection(book));
        for (const RecordNumber card : cards)
            ASSERT_TRUE(SetCardMark(book, card, true));
    }

    test::Installation installation;
    CurrentBook book;
};

TEST_F(CurrentBookTest, ReopensTheLastBookOrElseMakesTheDefaultOne) {
    // The name is trimmed and put in capitals, and a book that does not exist yet is created.
    ASSERT_TRUE(ChangeCurrentBook(book, "club "));
    CloseCardFile(book);
    EXPECT_EQ(OpenCardFile().CurrentBookName, "CLUB");

    ASSERT_TRUE(DeleteCardFileSet("CLUB") && DeleteCardFileSet("CARD"));
    book = OpenCardFile();
    EXPECT_EQ(book.CurrentBookName, "CARD");
    // A new book has one record but no card, which is why card numbers start at 2.
    EXPECT_EQ(D4RECCOUNT(*book.cards), 1);
    EXPECT_THAT(CardNames("CARD"), IsEmpty());
}

TEST_F(CurrentBookTest, TakesOnlyOneUnusedFileNameForANewBook) {
    // "card" is taken already, whatever its case, and "SEVENCH" has one letter more than the six
    // allowed. Trailing blanks are forgiven, leading and inner ones are not.
    for (const char* name :
         {"", "  ", "card", "A B", " AB", "A%", "A$", "SEVENCH", "..", "../A", "A\\B", "C:A", "A.B", "A*"})
        EXPECT_FALSE(CheckNewBookName(name)) << name;
    for (const char* name : {"a", "SIXSIX", "club  ", "CAF\xC9"})
        EXPECT_TRUE(CheckNewBookName(name)) << name;
    EXPECT_THAT(ListBookNames(), ElementsAre("CARD"));
}

TEST_F(CurrentBookTest, MarksOfAKilledRunJoinNeitherASelectionNorASearch) {
    for (const bool search : {false, true}) {
        // Stale arrives with a mark that no current selection has set.
        test::AddCards("CARD", {{"Xena"}, {.Name = "Stale", .Mflg = CardMark}, {"Xavier"}});
        // Xavier is the last record and Xena is two before it, with Stale in between.
        const RecordNumber last = D4RECCOUNT(*book.cards);
        if (search)
            ASSERT_EQ(SearchCards(book, SearchKind::Name, "x"), 2);
        else
            select({last - 2, last});
        ASSERT_TRUE(DeleteMarkedCards(book));
        EXPECT_EQ(book.mode, LIST_NORMAL);
    }
    // Both rounds deleted Xena and Xavier only, so one Stale is left from each.
    EXPECT_THAT(CardNames("CARD"), ElementsAre("Abel", "Bell", "Cole", "Stale", "Stale"));
}

TEST_F(CurrentBookTest, CopyKeepsTheCardsAndExtractMovesThem) {
    select({Cole, Abel, Bell});
    ASSERT_TRUE(SetCardMark(book, Abel, false));
    EXPECT_THAT(NamesOf(book.source()), ElementsAre("Bell", "Cole"));
    ASSERT_TRUE(CopyMarkedCards(book, "CLUB", Transfer::Copy));
    EXPECT_THAT(CardNames("CARD"), ElementsAre("Abel", "Bell", "Cole"));

    // "el" matches Abel and Bell. Bell is already in CLUB from the copy and ends up there twice,
    // since a transfer does not merge cards.
    ASSERT_EQ(SearchCards(book, SearchKind::Name, "el"), 2);
    ASSERT_TRUE(CopyMarkedCards(book, "CLUB", Transfer::Extract));
    EXPECT_THAT(CardNames("CARD"), ElementsAre("Cole"));
    // The note travels with the card, the mark does not.
    EXPECT_THAT(test::TableRows(CardTable("CLUB"), {CARD::Name, CARD::N_Pad, CARD::Mflg}),
                ElementsAre("Abel||", "Bell||", "Bell||", "Cole|Plays chess|"));
    EXPECT_FALSE(TableExists(CardSearchTable));
}

TEST_F(CurrentBookTest, ExtractLosesNoCardWhereverTheTargetFailsAndCanBeFinishedLater) {
    test::AddCards("CLUB", {});
    CloseCardFile(book);
    // Taken with the book closed and CLUB already there, so every round starts from the same
    // files.
    const auto before = test::Snapshot(DataDirectory);
    for (int step = 0;; ++step) {
        test::Restore(DataDirectory, before);
        book = OpenCardFile();
        select({Cole, Abel});
        {
            // Only files that match the pattern fail, which confines the trouble to the target.
            // Each round fails one step later, and the loop ends when the extract succeeds without
            // touching the failure.
            const test::FailingDisk disk(step, "%CLUB$");
            if (CopyMarkedCards(book, "CLUB", Transfer::Extract) && !disk.hasFailed())
                break;
        }
        // Still in selection mode means that the extract did not finish. The marks are intact, so
        // the same call on a working disk completes the move.
        if (book.mode == LIST_SELECT) {
            EXPECT_THAT(installation.takeErrors(), testing::Not(IsEmpty())) << step;
            ASSERT_TRUE(CopyMarkedCards(book, "CLUB", Transfer::Extract));
        }
        // A superset, because a retry may add a card that the first attempt had already written.
        EXPECT_THAT(CardNames("CLUB"), testing::IsSupersetOf({"Abel", "Cole"})) << step;
        EXPECT_THAT(CardNames("CARD"), ElementsAre("Bell")) << step;
        CloseCardFile(book);
    }
}

TEST_F(CurrentBookTest, ANoteOnASearchResultReachesTheBookAndClosingTidiesUp) {
    ASSERT_TRUE(CreateTable(BirthdayListTable, {{{"Other", 'C', 3}}, "OTHER"}));
    ASSERT_EQ(SearchCards(book, SearchKind::Name, "bell"), 1);
    EXPECT_THAT(CardNames("CARD"), ElementsAre("Abel", "Bell*", "Cole"));
    // The view is on the search table here, so the record number passed on is that of the hit, not
    // Bell's number in the book.
    X4TOP(book.CurrentCardTable());
    ASSERT_TRUE(SaveCardNote(book, D4RECNO(book.CurrentCardTable()), "Call back  "));
    EXPECT_THAT(test::TableRows(CardSearchTable, {CARD::N_Pad}), ElementsAre("Call back"));

    CloseCardFile(book);
    // Closing removes the search mark from Bell and leaves the N that came with the saved note.
    // Cole's note was added directly and has no N.
    EXPECT_THAT(test::TableRows(CardTable("CARD"), {CARD::N_Pad, CARD::Mflg}),
                ElementsAre("|", "Call back|N", "Plays chess|"));
    EXPECT_FALSE(TableExists(CardSearchTable));
}

TEST_F(CurrentBookTest, EachKindOfSearchLooksAtItsOwnParts) {
    test::AddCards("CARD", {{.Name = "Ren\xE9 Day",
                             .Co_Name = "Harbor Inc",
                             .O_Addr2 = "Pier 9",
                             .O_Addr3 = JoinCityLine("Salem", "OR", "97301"),
                             .O_Addr4 = "USA",
                             .Desig = "Pilot"}});
    const struct {
        SearchKind kind;
        const char* text;
        Names found;
        bool us = true;
    } searches[] = {
        {SearchKind::Name, "REN\xC9 ", {"Ren\xE9 Day"}},
        {SearchKind::Name, "pilot", {"Ren\xE9 Day"}},
        {SearchKind::Name, "day ", {}},
        {SearchKind::Name, "el", {"Abel", "Bell"}},
        {SearchKind::Company, "bor", {"Ren\xE9 Day"}},
        {SearchKind::Address, "pier", {"Ren\xE9 Day"}},
        {SearchKind::Address, "salem", {}},
        {SearchKind::Address, "salem", {"Ren\xE9 Day"}, false},
        {SearchKind::Note, "CHESS", {"Cole"}},
        {SearchKind::City, "lem", {"Ren\xE9 Day"}},
        {SearchKind::City, "or", {}},
        {SearchKind::City, "salem ", {}},
        {SearchKind::State, "r", {"Ren\xE9 Day"}},
        {SearchKind::Zip, "97301", {"Ren\xE9 Day"}},
        {SearchKind::Country, "us", {"Ren\xE9 Day"}},
    };
    for (const auto& [kind, text, found, us] : searches) {
        SetDatePicture(us ? 0 : 1);
        EXPECT_EQ(SearchCards(book, kind, text), std::ssize(found)) << text;
        // Without hits no search is active and source() would give the whole book, hence the empty
        // list.
        EXPECT_EQ(book.mode == LIST_SEARCH ? NamesOf(book.source()) : Names(), found) << text;
        EXPECT_EQ(TableExists(CardSearchTable), !found.empty()) << text;
        // Ends the search, so that the next one starts from the whole book again.
        EndSelection(book);
    }
}

} // namespace
} // namespace kv::contacts
