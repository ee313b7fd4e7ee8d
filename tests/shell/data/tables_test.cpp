/*
 * Exercises the table layer on files in an installed data directory: creating, listing and
 * removing tables, sharing one open table between views, repacking, and storing parameters. A
 * table stays open as long as one view of it lives, and a view that borrows an open table hands it
 * back as it found it. The reorganizing cases compare record counts and index files around a light
 * and a full pass. The parameter cases check that a batch is stored whole or refused whole, with
 * an error reported for a refusal.
 */
#include "platform/system/drives.h"
#include "platform/system/files.h"
#include "shell/data/catalogue.h"
#include "shell/data/directory.h"
#include "shell/data/parameters.h"
#include "shell/data/reorganize.h"
#include "tests/shell/data/data_test.h"

namespace kv::test {
namespace {

using Tables = DataTest;
using Parameters = DataTest;
using Reorganizing = DataTest;

TEST_F(Tables, ANewTableHoldsOnePlaceholderThatNoViewShows) {
    const SharedTable book = CardTable("work");
    ASSERT_TRUE(CreateCatalogueTable(book));
    const TableView cards(book);
    EXPECT_TRUE(AddDeletedBlankIfEmpty(cards));
    // The raw count includes the deleted blank, yet going to record 1 through the view fails with
    // R4ENTRY because the view's filter rejects it.
    EXPECT_EQ(D4RECCOUNT(cards), 1);
    EXPECT_EQ(D4TAG_SELECTED(cards).name, "%WORK$");
    EXPECT_EQ(X4GO(cards, 1), R4ENTRY);
}

TEST_F(Tables, TheyLieInTheDataDirectoryWhateverIsCurrent) {
    // With another directory current, a table opened by a bare file name would be created or
    // looked for there, and the later comparison of the snapshot would show it.
    ASSERT_TRUE(SetCurrentDirectory("C:\\WINDOWS"));
    const auto elsewhere = Snapshot("C:\\WINDOWS");
    const auto installed = Snapshot(DataDirectory);

    EXPECT_TRUE(LoadParameters());
    ASSERT_TRUE(CreateCatalogueTable(CardTable("A")));
    EXPECT_TRUE(TableExists(CardTable("A")));
    EXPECT_THAT(ListBookNames(), ElementsAre("A", "CARD"));
    EXPECT_EQ(Snapshot("C:\\WINDOWS"), elsewhere);

    EXPECT_TRUE(RemoveTableFiles(CardTable("A")));
    // Removing a table that is already gone also counts as success.
    EXPECT_TRUE(RemoveTableFiles(CardTable("A")));
    EXPECT_EQ(Snapshot(DataDirectory), installed);
    EXPECT_TRUE(ChangeToDataDirectory());
    EXPECT_EQ(GetCurrentDirectory(), Installation::Directory);
}

TEST_F(Tables, OnlyWellNamedFilesOfTheDataDirectoryCount) {
    // Each name misses the pattern of a book in its own way: no closing $, nothing between % and
    // $, a wrong extension, and a path that leaves the data directory. The last one resolves to a
    // file in C:\WINDOWS, which must survive the attempt to remove it.
    for (const char* name : {"%STRAY.DFT", "%$.DFT", "%OLD$.DBT", "..\\OTHER.DFT"})
        ASSERT_TRUE(WriteFile(DataPath(name), ""));
    EXPECT_THAT(ListBookNames(), ElementsAre("CARD"));
    EXPECT_FALSE(TableExists({"..\\OTHER"}));
    EXPECT_FALSE(RemoveTableFiles({"..\\OTHER"}));
    EXPECT_TRUE(FileExists("C:\\WINDOWS\\OTHER.DFT"));
}

TEST_F(Tables, ABorrowerPutsTheTableBackAndTheLastViewClosesIt) {
    const SharedTable list = DialCodeTable(DialList::StoredNumbers);
    fill(list, {PHONDIAL::Name}, {{"c"}, {"a"}, {"b"}});
    // Both views are held in optionals so that the test can end them in the order it wants, the
    // first one before the second.
    std::optional<TableView> owner(list);
    X4SEEK(*owner, "b");
    // TableRows borrows the open table and walks it in key order. Afterwards the owner must find
    // both its record, b, and its lack of a selected tag as they were.
    D4TAG_SELECT(*owner, {});
    EXPECT_THAT(TableRows(list, {PHONDIAL::Name}), ElementsAre("a", "b", "c"));
    EXPECT_EQ(FieldText((*owner)[PHONDIAL::Name]), "b");
    EXPECT_FALSE(D4TAG_SELECTED(*owner));

    std::optional<TableView> borrower(list);
    owner.reset();
    // The borrower can still move after the owner is gone, so the table closes with the last view
    // and not with the one that opened it.
    EXPECT_EQ(X4TOP(*borrower), R4SUCCESS);
    borrower.reset();
    EXPECT_FALSE(IsTableOpen(list));
}

TEST_F(Tables, ATableBorrowedAtItsEndIsLeftOnTheFirstRecordTheBorrowerAccepts) {
    const SharedTable list = DialCodeTable(DialList::StoredNumbers);
    fill(list, {PHONDIAL::Name}, {{"c"}, {"a"}, {"b"}});
    const TableView owner(list);
    // At the end of the table there is no current record that the borrower could put back.
    D4GO_EOF(owner);
    {
        const TableView borrower(list, [](const TableHandle& table) {
            return D4DELETED(table) || FieldText(table[PHONDIAL::Name]) == "a" ? FILTER_SKIP : FILTER_KEEP;
        });
        // The borrower ends on c, the last name. The owner then finds itself on b, the first name
        // in key order that the filter keeps, so its place comes neither from where the borrower
        // stopped nor from a, which the filter skips.
        X4BOTTOM(borrower);
    }
    ASSERT_FALSE(D4EOF(owner));
    EXPECT_EQ(FieldText(owner[PHONDIAL::Name]), "b");
}

TEST_F(Reorganizing, AStrayFileOfTheBooksPatternIsPackedInAFullPassButNeverIndexed) {
    const SharedTable stray{"%OLD", false};
    TableLayout unindexed = LayoutOf(CardTable(DefaultBookName));
    // Without a key the file has a book's fields but no index, and neither pass may give it one.
    unindexed.key.clear();
    ASSERT_TRUE(CreateTable(stray, unindexed));
    fill(stray, {CARD::Name}, {{"a"}, {"b"}});
    ASSERT_TRUE(DeleteRecord(TableView(stray), 1));
    std::vector<std::string> errors;
    const ReorganizationObserver observer{[](const std::string&, double) {},
                                          [&](const std::string& error) { errors.push_back(error); }};

    // The light pass leaves the deleted record in the file, so the count stays 2. The full pass
    // packs it away and leaves b as the one record.
    ReorganizeAllTables(Reorganization::Light, observer);
    EXPECT_EQ(D4RECCOUNT(TableView(stray)), 2);
    ReorganizeAllTables(Reorganization::Full, observer);
    EXPECT_THAT(TableRows(stray, {CARD::Name}), ElementsAre("b"));
    EXPECT_EQ(D4RECCOUNT(TableView(stray)), 1);
    EXPECT_FALSE(FileExists(DataPath("%OLD.DXT")) || FileExists(DataPath("%OLD.CGP")));
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(Reorganizing, AnEmptyStrayFileIsMadeAnewLikeABookInEitherPassAndTakesNoStepOfTheProgress) {
    std::vector<double> shares;
    const ReorganizationObserver observer{[&](const std::string&, double done) { shares.push_back(done); },
                                          [](const std::string& error) { ADD_FAILURE() << error; }};
    ReorganizeAllTables(Reorganization::Full, observer);
    // Keeps the progress of a full pass without the stray file as the yardstick, and empties the
    // list for the passes that follow.
    const std::vector<double> withoutStray = std::exchange(shares, {});

    const SharedTable stray{"%OLD", false};
    const TableLayout other{{{"Other", 'C', 4}}};
    for (const Reorganization strength : {Reorganization::Light, Reorganization::Full}) {
        // Each round starts again from an empty table with a foreign field. Afterwards the file
        // holds a placeholder and accepts Name and Greet, so it has been rebuilt with the fields
        // of a book.
        ASSERT_TRUE(CreateTable(stray, other));
        shares.clear();
        ReorganizeAllTables(strength, observer);
        EXPECT_EQ(D4RECCOUNT(TableView(stray)), 1) << "its placeholder";
        fill(stray, {CARD::Name, CARD::Greet}, {{"Ann", "Dear Ann"}});
        EXPECT_THAT(TableRows(stray, {CARD::Name, CARD::Greet}), ElementsAre("Ann|Dear Ann"));
        EXPECT_FALSE(FileExists(DataPath("%OLD.DXT")) || FileExists(DataPath("%OLD.CGP")));
    }
    // The list is cleared before each pass, so it now holds the shares of the last one, which was
    // a full pass like the yardstick.
    EXPECT_EQ(shares, withoutStray);
}

TEST_F(Parameters, SeveralAreWrittenTogetherOrNotAtAll) {
    ASSERT_TRUE(WriteParameters({{KVPARAM::DayEnd, "07:30P"},
                                 {KVPARAM::PbxPrefix, "9"},
                                 {KVPARAM::DialingMode, 'P'},
                                 {KVPARAM::ModemType, 0}}));
    // The slot length is refused, so the valid day end beside it must not be stored either; the
    // value read back below is still 07:30P.
    EXPECT_FALSE(WriteParameters({{KVPARAM::DayEnd, "09:00P"}, {KVPARAM::SlotLength, 100}}));
    {
        const FailingDisk disk;
        EXPECT_FALSE(WriteParameters({{KVPARAM::DayEnd, "10:00P"}}));
    }
    EXPECT_EQ(installation.takeErrors().size(), 2U);

    const LoadedParameters loaded = LoadParameters().value();
    EXPECT_EQ(loaded.dayEnd, "07:30P");
    EXPECT_EQ(loaded.pbxPrefix, "9");
    EXPECT_EQ(loaded.dialingMode, 'P');
    EXPECT_EQ(loaded.modemType, 0) << "as stored";
    EXPECT_FALSE(IsTableOpen(ParameterTable));
}

TEST_F(Parameters, AMissingTableIsReportedAndNotMadeAgain) {
    ASSERT_TRUE(RemoveTableFiles(ParameterTable));
    EXPECT_FALSE(LoadParameters());
    EXPECT_EQ(ReadParameterInt(KVPARAM::DaysKept), 0);
    EXPECT_FALSE(WriteParameters({{KVPARAM::RunState, 1}}));
    // One error comes from each of the three calls. The zero that ReadParameterInt returns looks
    // like a stored zero, so the error is what tells a caller that the table is gone.
    EXPECT_THAT(installation.takeErrors(), AllOf(testing::SizeIs(3), Each(HasSubstr("KVPARAM.DFT"))));
    EXPECT_FALSE(TableExists(ParameterTable));
}

} // namespace
} // namespace kv::test
