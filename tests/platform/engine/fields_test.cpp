/*
 * Checks how values get into a table and back out: numbers and text in fixed-width fields, rows
 * appended in bulk, notes, file names and dates. The table tests share the fixture's settings and
 * change autoOpen, safety or directory on the way, so those lines must stay ahead of the calls
 * that depend on them. Reported errors collect in the fixture until takeErrors empties it, and
 * TearDown fails on leftovers, so an expected report has to be taken. The date tests at the end
 * work on eight-character dates and need no table.
 */
#include "tests/platform/engine/fixture.h"

#include "platform/system/drives.h"
#include "platform/system/files.h"

#include <cmath>
#include <cstdio>

namespace kv::test {
namespace {

TEST_F(EngineTest, AWideNumberGivesUpDecimalsButNeverItsWholePart) {
    const OwnedTable table = D4CREATE(settings, "RATES", {{{"Factor", 'N', 10, 5}}});
    D4APPEND_BLANK(table);
    // Sign, digits and point share ten characters, so decimals are given up until the number fits:
    // 63360 with five of them would take eleven places and keeps four. The width counts after
    // rounding: 9999.999999 becomes 10000.00000, eleven again, and is stored with four.
    const std::pair<double, const char*> fitting[] = {
        {2.54, "   2.54000"},        {63360, "63360.0000"},       {-63360.25, "-63360.250"},
        {9999.999999, "10000.0000"}, {123456789.4, " 123456789"}, {9999999999, "9999999999"}};
    for (const auto& [number, stored] : fitting) {
        EXPECT_EQ(F4ASSIGN_DOUBLE(table[1], number), R4SUCCESS);
        EXPECT_EQ(F4STR(table[1]), stored);
    }
    // 1e10 has eleven digits and -1e9 has ten and a sign, so not even the whole part fits. A
    // refused number leaves the field alone, which is why the last fitting value is still read.
    for (const double number : {1e10, -1e9, 1e300, std::nan("")}) {
        EXPECT_FALSE(F4FITS(table[1], number));
        EXPECT_EQ(F4ASSIGN_DOUBLE(table[1], number), R4ERROR);
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("RATES.DFT")));
        EXPECT_EQ(F4DOUBLE(table[1]), 9999999999);
    }
    // A number given as text is stored as a number is, right-aligned with its decimals.
    const std::pair<const char*, const char*> texts[] = {
        {"5", "   5.00000"}, {"  -2.5 ", "  -2.50000"}, {"", "          "}, {"63360.25", "63360.2500"}};
    for (const auto& [text, stored] : texts) {
        EXPECT_EQ(F4ASSIGN(table[1], text), R4SUCCESS);
        EXPECT_EQ(F4STR(table[1]), stored) << text;
    }
}

TEST_F(EngineTest, AChangeWithoutARecordFailsTheFlush) {
    const OwnedTable table = createWith({"a"});
    // Neither failure goes through reportError: nothing is taken here, and TearDown would fail on
    // a report. The refused change is remembered until the flush, whose result tells the caller
    // that something was lost.
    EXPECT_EQ(F4ASSIGN(table[Name], "lost"), R4ERROR);
    EXPECT_EQ(D4FLUSH_ALL(table), R4ERROR);
    EXPECT_THAT(listing(table), ElementsAre("a:a"));

    D4CLOSE(table);
    EXPECT_FALSE(add(table, "b"));
    EXPECT_THAT(listing(table), IsEmpty());
}

TEST_F(EngineTest, RowsAppendedAtOnceArriveTogetherOrNotAtAll) {
    const std::vector<FieldInfo> fields = {{"Name", 'C', 10}, {"Number", 'N', 5}};
    // A row may be shorter than the table: "two" gives no number, and its field stays blank
    // instead of becoming 0.
    const std::vector<std::vector<RowField>> rows = {{"one", 1.0}, {"two"}, {"three", 33333.0}};
    const Rows all = {"first     |     ", "one       |    1", "two       |     ", "three     |33333"};
    settings.autoOpen = false; // The table has no index.
    bool killed = true;
    // Each round stops the append one step later, on a table made afresh with one record, until a
    // run reaches its end.
    for (int step = 0; killed && !HasFailure(); ++step) {
        SCOPED_TRACE(step);
        const OwnedTable table = D4CREATE(settings, "WORK", fields);
        D4APPEND_BLANK(table);
        F4ASSIGN(table[1], "first");
        D4CLOSE(table);
        killed = RunUntilKilled(step, [&] { D4APPEND_ROWS(D4OPEN(settings, "WORK"), rows); });
        Rows live;
        const OwnedTable after = D4OPEN(settings, "WORK");
        for (D4TOP(after); !D4EOF(after); D4SKIP(after)) {
            if (!D4DELETED(after))
                live.push_back(F4STR(after[1]) + "|" + F4STR(after[2]));
        }
        // After a kill, one live record or four will do; two or three would be a partial arrival
        // and match neither list. A run that was not killed must show four.
        EXPECT_EQ(live, killed && live.size() == 1 ? Rows{all[0]} : all);
        // What a kill left behind is taken up by the next append.
        EXPECT_EQ(D4APPEND_ROWS(after, std::vector<std::vector<RowField>>{{"last"}}), R4SUCCESS);
    }

    // A number that does not fit takes nothing, nor does a row with a note, nor a table with an index.
    const OwnedTable work = D4OPEN(settings, "WORK");
    const int count = D4RECCOUNT(work);
    // The first row would fit, but 123456 needs six places in a field of five. The unchanged count
    // shows that the good row is not kept either.
    EXPECT_EQ(D4APPEND_ROWS(work, std::vector<std::vector<RowField>>{{"x", 1.0}, {"y", 123456.0}}), R4ERROR);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("WORK.DFT")));
    EXPECT_EQ(D4RECCOUNT(work), count);
    settings.autoOpen = true;
    const OwnedTable people = createWith({"b"});
    for (const std::vector<RowField>& row : {std::vector<RowField>{"a"}, {"a", 1.0, 0.0, "note"}}) {
        EXPECT_EQ(D4APPEND_ROWS(people, std::span(&row, 1)), R4ERROR);
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("PEOPLE.DFT")));
    }
    EXPECT_THAT(listing(people), ElementsAre("b:b"));
}

TEST_F(EngineTest, CompressingKeepsEachNoteAndWinsOldOnesBack) {
    const OwnedTable table = create();
    for (const int length : {510, 511, 512, 1024, 0}) {
        add(table, std::to_string(length), 0, "draft");
        // The draft is already flushed, so this replaces a stored note. Reading ends at the \x1A,
        // so the listing shows only the text before it.
        M4ASSIGN(table[Note], std::string(length, 'x') + "\x1A");
    }
    const Rows before = listing(table);
    // Names sort as text, 0, 1024, 510, 511, 512, so the last row is 512 and not 1024.
    EXPECT_EQ(before.back(), "512:" + std::string(512, 'x'));
    ASSERT_EQ(D4MEMO_COMPRESS(table), R4SUCCESS);
    EXPECT_EQ(listing(table), before);
    // In blocks of 512 bytes: one for the header, then 1, 2, 2 and 3 for the notes of 510, 511,
    // 512 and 1024 characters. Two end bytes count with the text, so 510 just fills a block and
    // 511 needs a second. The empty note takes none, and the drafts are gone.
    EXPECT_EQ(ReadFile("PEOPLE.DBT")->size(), (1 + 1 + 2 + 2 + 3) * 512U);
}

TEST_F(EngineTest, NamesResolveInTheDataDirectoryOrAreRefused) {
    ASSERT_TRUE(MakeDirectory("DATA"));
    settings.directory = "C:\\DATA";
    createWith({"a"});
    EXPECT_THAT(FindFiles("DATA\\*"), ElementsAre("PEOPLE.CGP", "PEOPLE.DBT", "PEOPLE.DFT", "PEOPLE.DXT"));

    settings.safety = true;
    for (const char* name : {"People", "Q:\\PEOPLE", "NO\\PEOPLE", "MUCHTOOLONG"}) {
        EXPECT_FALSE(D4CREATE(settings, name, {{{"Name", 'C', 5}}})) << name;
        EXPECT_EQ(takeErrors().size(), 1U);
    }
    EXPECT_THAT(listing(open()), ElementsAre("a:a"));
}

TEST_F(EngineTest, AnIndependentReaderSeesWhatWasWritten) {
    const OwnedTable table = createWith({"packed away", "deleted"});
    D4ZAP(table, 1, 1);
    D4GO(table, 1);
    D4DELETE(table);
    add(table, "M\xFCller", -42, "one\r\n" + std::string(600, 'x'));
    F4ASSIGN(table[Born], "19700228");
    // Born is still unwritten at this point; the append inside add has to write it before it moves
    // on, and the flush that ends add puts the rest on disk for a reader that comes while the
    // table is open.
    add(table, "plain");

    // Live records are printed before deleted ones, whatever their place in the file. PYTHONUTF8
    // makes the output UTF-8, to match the ü expected below.
    const std::string command = "PYTHONUTF8=1 /usr/bin/python3 -c \"import dbfread, sys\n"
                                "table = dbfread.DBF(sys.argv[1], encoding='cp1252')\n"
                                "for row in [*table, *table.deleted]: print(*row.values(), sep='|')\" '" +
                                ToHostPath("PEOPLE.DFT").string() + "'";
    FILE* reader = popen(command.c_str(), "r");
    std::string output(4096, '\0');
    output.resize(std::fread(output.data(), 1, output.size(), reader));
    EXPECT_EQ(pclose(reader), 0);
    EXPECT_EQ(output, "Müller|-42|1970-02-28|one\r\n" + std::string(600, 'x') +
                          "\nplain|0|None|None\ndeleted|0|None|deleted\n");
}

TEST(EngineDates, CountDaysAcrossLeapYears) {
    EXPECT_EQ(A4LONG("20000101"), 2451545);
    EXPECT_EQ(A4ASSIGN(A4LONG("20000228") + 1), "20000229");
    EXPECT_EQ(A4ASSIGN(A4LONG("21000228") + 1), "21000301");
    EXPECT_EQ(A4LONG("        "), 0);
    EXPECT_EQ(A4ASSIGN(0), "        ");
    // A blank date is 0 and a wrong one -1, so callers can tell them apart. 1900 was no leap year,
    // and the last text has eight characters but not eight digits.
    for (const char* invalid : {"19000229", "20271301", "20270400", "2027031", "2027-3-1"}) {
        EXPECT_EQ(A4LONG(invalid), -1) << invalid;
        EXPECT_EQ(A4CDOW(invalid), "");
    }
}

TEST(EngineDates, NameDaysAndFillPictures) {
    EXPECT_EQ(A4DOW("20270307"), 1);
    EXPECT_EQ(A4CDOW("20270313"), "Saturday");
    EXPECT_EQ(A4FORMAT("20270310", "DD.MM.CCYY"), "10.03.2027");
    EXPECT_EQ(A4FORMAT("20270310", "MMM DD, 'YY"), "Mar 10, '27");
    // A month name is padded to the length of its run of Ms, so "May" fills five places.
    EXPECT_EQ(A4FORMAT("20270510", "MMMMM|"), "May  |");
    EXPECT_EQ(A4FORMAT("", "MM/DD/YY"), "  /  /  ");
}

} // namespace
} // namespace kv::test
