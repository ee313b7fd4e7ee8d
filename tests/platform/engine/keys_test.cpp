/*
 * Checks that index order, seeks and filters agree with the records, also after deletions,
 * renames, rebuilds and changes made by other programs. Such changes are imitated by closing the
 * table, editing the bytes of a Snapshot and writing them back with Restore before the table is
 * opened again. Tests that read PEOPLE.DXT directly need the changes on disk first, by a flush or
 * by closing the table. A cursor from live moves the table it was made for, so the table's own
 * record number and fields show where a seek ended.
 */
#include "tests/platform/engine/fixture.h"

#include "platform/system/files.h"

namespace kv::test {
namespace {

TEST_F(EngineTest, KeyExpressionsOrderAndFindRecords) {
    const OwnedTable table = create();
    // Records 1 to 4 in this order. The two named "a" show how ties are broken, and \xC4 has to
    // sort after the ASCII letters, as an unsigned byte.
    const std::tuple<const char*, int, const char*> people[] = {
        {"b", 10, "19991231"}, {"a", 9, "20270105"}, {"\xC4", -5, ""}, {"a", -20, "19991231"}};
    for (const auto& [name, number, born] : people) {
        add(table, name, number);
        F4ASSIGN(table[Born], born);
    }

    // Keys compare as text, which explains the odd orders: DTOC puts 01/05/27 before 12/31/99, and
    // STR puts " 10" before "-20" because a blank sorts before a minus. A bare number field still
    // orders by value, -20, -5, 9, 10, and is sought by its digits, zero-filled to the field's
    // width.
    const struct {
        const char* expression;
        std::vector<RecordNumber> order;
        const char* key;
        RecordNumber found;
    } cases[] = {
        {"NAME", {2, 4, 1, 3}, "b", 1},
        {"number", {4, 3, 2, 1}, "000009", 2},
        {"BORN + NAME", {3, 4, 1, 2}, "19991231b", 1},
        {"DTOC(BORN) + NAME", {3, 2, 4, 1}, "12/31/99b", 1},
        {"DTOS(BORN) + NAME", {3, 4, 1, 2}, "2027", 2},
        {"DTOS( BORN ) + STR( NUMBER, 3 )", {3, 1, 4, 2}, "20270105  9", 2},
        {"NAME + DTOS( BORN ) + STR( NUMBER, 3 )", {4, 2, 1, 3}, "a ", 4},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.expression);
        const IndexHandle index = I4CREATE(table, "Extra", {{{"Extra", each.expression}}});
        // Without this the walk would not follow the new index. Names of tags are found whatever
        // their case, here "Extra" as "EXTRA".
        D4TAG_SELECT(table, D4TAG(table, "EXTRA"));
        std::vector<RecordNumber> order;
        for (D4TOP(table); !D4EOF(table); D4SKIP(table))
            order.push_back(D4RECNO(table));
        EXPECT_EQ(order, each.order);
        EXPECT_EQ(X4SEEK(live(table), each.key), R4SUCCESS);
        EXPECT_EQ(D4RECNO(table), each.found);
        EXPECT_EQ(I4CLOSE(index), R4SUCCESS);
    }

    // In turn: no expression, an unknown field, a note, a date function on text, and a key of 300
    // characters, which is too long.
    for (const char* unsuitable : {"", "AGE", "NOTE", "DTOS(NAME)", "NAME+NAME+NAME"}) {
        EXPECT_FALSE(I4CREATE(table, "WRONG", {{{"WRONG", unsuitable}}})) << unsuitable;
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("WRONG.DXT")));
    }
    EXPECT_THAT(FindFiles("*WRONG*"), IsEmpty());
}

TEST_F(EngineTest, SeeksNumbersAndDays) {
    for (const PeopleField field : {Number, Born}) {
        const OwnedTable table = create(field == Number ? "NUMBER" : "BORN");
        const int base = field == Number ? 0 : A4LONG("20270310");
        for (const int step : {10, -2, 9}) {
            add(table, std::to_string(step));
            // The key changes after add has flushed the record. The last change, to 9, is still
            // pending when the first seek looks for it, so the seek has to write it first.
            F4ASSIGN_DOUBLE(table[field], base + step);
        }
        EXPECT_EQ(X4SEEK_DOUBLE(live(table), base + 9), R4SUCCESS);
        EXPECT_EQ(nameOf(table), "9");
        // Nothing has this key, so the seek stops on the next larger one, that of step -2. Beyond
        // the largest key there is no such record, and the result is R4EOF.
        EXPECT_EQ(X4SEEK_DOUBLE(live(table), base - 3), R4AFTER);
        EXPECT_EQ(F4LONG(table[field]), base - 2);
        EXPECT_EQ(X4SEEK_DOUBLE(live(table), base + 11), R4EOF);
    }
}

TEST_F(EngineTest, AFilterDecidesWhereMovesEnd) {
    const OwnedTable table = createWith({"a", "B", "b", "c", "d"});
    FilterCursor view;
    X4INIT_WORK(view, table, [](const TableHandle& each) {
        return nameOf(each) == "a" || nameOf(each) == "c" ? FILTER_KEEP : FILTER_SKIP;
    });
    // Puts result and position in one string: "2c" is a result of 2, R4AFTER, on record "c". At
    // the end of the table the name is empty and only the digit is left.
    const auto at = [&](EngineResult result) { return std::to_string(result) + nameOf(view); };
    EXPECT_EQ(at(X4TOP(view)), "0a");
    // A move back past the first kept record stays on it and sets D4BOF, although "B" lies before
    // it in the index.
    EXPECT_EQ(at(X4SKIP(view, -1)), "4a");
    EXPECT_TRUE(D4BOF(view));
    // The key "b" exists, but the filter rejects its record, so the seek goes on to "c" and
    // reports R4AFTER instead of success.
    EXPECT_EQ(at(X4SEEK(view, "b")), "2c");
    EXPECT_EQ(at(X4SKIP(view)), "3");
    // The end is one past the last of five records. Skipping back from there counts kept records
    // only, so two steps lead over "c" to "a".
    EXPECT_EQ(D4RECNO(view), 6);
    EXPECT_EQ(at(X4SKIP(view, -2)), "0a");
    EXPECT_EQ(at(X4BOTTOM(view)), "0c");
    // X4GO moves to the record even if the filter rejects it, and says so by its result, 5.
    EXPECT_EQ(at(X4GO(view, 5)), "5d");
    EXPECT_EQ(at(X4GO(view, 6)), "5");
}

TEST_F(EngineTest, EveryRecordHasItsKeyDeletedOrNeverWritten) {
    const OwnedTable table = create();
    // The placeholder that a keyed table keeps when it is empty.
    D4APPEND_BLANK(table);
    D4DELETE(table);
    // expectEveryRecordKeyed reads the index file and counts records through a second handle, so
    // the change must be on disk.
    EXPECT_EQ(D4FLUSH_ALL(table), R4SUCCESS);
    expectEveryRecordKeyed();
    // Appended, and its change refused.
    D4APPEND_BLANK(table);
    F4ASSIGN(table[Name], "refused");
    // 1e9 needs ten places in a field of six. D4DISCARD then drops the name assigned before it
    // too, and D4GO can leave the record without storing half a change.
    EXPECT_EQ(F4ASSIGN_DOUBLE(table[Number], 1e9), R4ERROR);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("has no room")));
    D4DISCARD(table);
    D4GO(table, 1);
    expectEveryRecordKeyed();
    EXPECT_TRUE(add(table, "a"));
    expectEveryRecordKeyed();
    EXPECT_THAT(listing(table), ElementsAre("a"));
}

TEST_F(EngineTest, ALiveRecordTakesAUniqueKeyFromADeletedOne) {
    const OwnedTable table = create("NAME", true);
    add(table, "09:00", 0, "old");
    D4DELETE(table);
    // The blank record is written before it is filled.
    D4APPEND_BLANK(table);
    D4FLUSH_ALL(table);
    // The record already has a blank key in the index; this moves it to a key whose holder is
    // deleted. The rebuild at the end must choose the same record.
    F4ASSIGN(table[Name], "09:00");
    M4ASSIGN(table[Note], "new");
    ASSERT_EQ(X4SEEK(live(table), "09:00"), R4SUCCESS);
    EXPECT_THAT(listing(table), ElementsAre("09:00:new"));
    EXPECT_THAT(listing(reindex()), ElementsAre("09:00:new"));
}

TEST_F(EngineTest, ADeletedRecordThatAnotherProgramLeftInTheIndexIsNotInTheWay) {
    add(create("NAME", true), "09:00", 0, "old");
    auto files = Snapshot(".");
    // A record starts with a flag byte, blank for live and * for deleted, and Name follows it
    // directly, so " 09:00" is found at the flag. The index file is not touched and still lists
    // the record.
    files["PEOPLE.DFT"][files["PEOPLE.DFT"].find(" 09:00")] = '*';
    Restore(".", files);

    const OwnedTable table = open();
    // No filter is at work here: D4TOP itself passes over the deleted holder of a unique key.
    EXPECT_EQ(D4TOP(table), R4EOF);
    add(table, "09:00", 0, "new");
    EXPECT_THAT(listing(table), ElementsAre("09:00:new"));
}

TEST_F(EngineTest, ADuplicateIsListedOnceTheHolderOfItsKeyGoes) {
    const OwnedTable table = create("NAME", true);
    for (const char* note : {"1", "2", "3"})
        add(table, "a", 0, note);
    EXPECT_THAT(listing(table), ElementsAre("a:1"));
    D4GO(table, 1);
    D4DELETE(table);
    // The key goes to the lowest live record that has it, and a rebuild decides alike. Once record
    // 2 is renamed, record 3 is next, while record 2 keeps its note under the new name.
    EXPECT_THAT(listing(table), ElementsAre("a:2"));
    EXPECT_THAT(listing(reindex()), ElementsAre("a:2"));
    D4GO(table, 2);
    F4ASSIGN(table[Name], "b");
    EXPECT_THAT(listing(table), ElementsAre("a:3", "b:2"));
}

// Other programs keep equal keys in any order of their records, and leave no sign of it.
TEST_F(EngineTest, EqualKeysInAnyOrderOfRecordsAreAllFound) {
    constexpr int Count = 30; // Pages of eight entries, so the key's entries reach over several.
    Rows names{"Abbot"};
    // Record 1 is Abbot, the ten multiples of three are Zeno and the other nineteen are Smith, so
    // the shared key lies between two others and both of its ends can be checked.
    for (int record = 2; record <= Count; ++record)
        names.push_back(record % 3 == 0 ? "Zeno" : "Smith");
    createWith(names);
    auto files = Snapshot(".");
    std::string& index = files["PEOPLE.DXT"];
    std::vector<std::size_t> places;
    for (const auto& [at, key] : EntriesOf(index)) {
        if (key.starts_with("Smith "))
            places.push_back(at);
    }
    std::vector<std::uint32_t> records;
    for (const std::size_t at : places)
        records.push_back(Load32(index, at));
    std::reverse(records.begin(), records.end());
    // Only record numbers change places, and only between entries with the same key, so the tree
    // itself stays in order. Its Smiths now run from 29 down to 2.
    for (std::size_t entry = 0; entry < places.size(); ++entry)
        Store32(index, places[entry], records[entry]);
    Restore(".", files);

    const OwnedTable table = open();
    const FilterCursor view = live(table);
    std::vector<RecordNumber> forward;
    // Part of a key is enough to reach the first Smith. The walk must give them by record number
    // although the file holds them the other way round.
    for (X4SEEK(view, "Sm"); !D4EOF(view) && nameOf(view) == "Smith"; X4SKIP(view))
        forward.push_back(D4RECNO(view));
    std::vector<RecordNumber> backward;
    for (X4BOTTOM(view); !D4BOF(view); X4SKIP(view, -1))
        backward.insert(backward.begin(), D4RECNO(view));
    std::vector<RecordNumber> smiths;
    for (RecordNumber record = 2; record <= Count; ++record) {
        if (record % 3 != 0)
            smiths.push_back(record);
    }
    EXPECT_EQ(forward, smiths);
    EXPECT_EQ(backward.size(), static_cast<std::size_t>(Count));
    EXPECT_TRUE(std::is_sorted(backward.begin() + 1, backward.begin() + 1 + smiths.size()));

    // A filter that takes one of them, as a day's calls are taken from among others.
    FilterCursor one;
    X4INIT_WORK(one, table,
                [](const TableHandle& each) { return D4RECNO(each) == 7 ? FILTER_KEEP : FILTER_SKIP; });
    // The first Smith is not the one wanted, so the seek has to try the others with that key
    // before it may settle for a later one.
    EXPECT_EQ(X4SEEK(one, "Smith"), R4SUCCESS);
    EXPECT_EQ(D4RECNO(one), 7);

    // Each of them can leave the key, and take it again.
    for (const RecordNumber record : {RecordNumber{14}, RecordNumber{2}, RecordNumber{29}}) {
        D4GO(table, record);
        F4ASSIGN(table[Name], "Jones");
        ASSERT_EQ(D4FLUSH_ALL(table), R4SUCCESS);
    }
    D4GO(table, 14);
    F4ASSIGN(table[Name], "Smith");
    ASSERT_EQ(D4FLUSH_ALL(table), R4SUCCESS);
    EXPECT_EQ(listing(table).size(), static_cast<std::size_t>(Count));
    records = RecordsIn(*ReadFile("PEOPLE.DXT"));
    std::sort(records.begin(), records.end());
    // The numbers are sorted, so a record listed twice would stand next to itself. With the count
    // below, this shows that no entry was lost or left behind.
    EXPECT_EQ(std::adjacent_find(records.begin(), records.end()), records.end()) << "a record listed twice";
    EXPECT_EQ(records.size(), static_cast<std::size_t>(Count));
}

// The records that share a key are learnt once; what the handle does afterwards must not make them wrong.
TEST_F(EngineTest, AUniqueKeyIsHandedOnToTheRecordsThatTookItLater) {
    enum class Before { Pack, Append, Change };
    for (const Before before : {Before::Pack, Before::Append, Before::Change}) {
        for (const bool deleting : {true, false}) {
            SCOPED_TRACE(testing::Message()
                         << static_cast<int>(before) << (deleting ? " deleted" : " moved"));
            {
                const OwnedTable table = create("NAME", true);
                for (const char* name : {"AAA", "BBB", "AAA"})
                    add(table, name, 0, name);
            }
            // A newly opened handle has learnt nothing yet about who shares a key, so what it
            // learns comes from the steps below.
            const OwnedTable table = open();
            // The record that must hold AAA once record 1 has given it up. The table starts as 1
            // AAA, 2 BBB, 3 AAA.
            RecordNumber heir = 2;
            switch (before) {
            case Before::Pack:
                D4GO(table, 2);
                D4DELETE(table);
                ASSERT_EQ(D4PACK(table), R4SUCCESS); // Now 1 AAA and 2 AAA.
                break;
            case Before::Append:
            case Before::Change:
                D4GO(table, 3);
                D4DELETE(table);
                // With record 3 deleted, record 1 is the only live AAA. A second one then comes in
                // as new record 4 or as record 2 renamed, and a list learnt at this flush would
                // know neither.
                ASSERT_EQ(D4FLUSH_ALL(table), R4SUCCESS);
                if (before == Before::Append) {
                    ASSERT_TRUE(add(table, "AAA", 0, "AAA"));
                    heir = 4;
                } else {
                    D4GO(table, 2);
                    F4ASSIGN(table[Name], "AAA");
                    ASSERT_EQ(D4FLUSH_ALL(table), R4SUCCESS);
                }
                break;
            }
            D4GO(table, 1);
            if (deleting)
                D4DELETE(table);
            else
                F4ASSIGN(table[Name], "CCC");
            ASSERT_EQ(D4FLUSH_ALL(table), R4SUCCESS);
            ASSERT_EQ(X4SEEK(live(table), "AAA"), R4SUCCESS);
            EXPECT_EQ(D4RECNO(table), heir);
            expectEveryLiveKeyListed();
        }
    }
}

// Another program adds a record whose key a unique index already holds, and leaves it out of the index.
TEST_F(EngineTest, ARecordLeftOutOfAUniqueIndexTakesTheKeyWhenItsHolderGoes) {
    for (const bool deleting : {true, false}) {
        SCOPED_TRACE(deleting ? "deleted" : "moved");
        add(create("NAME", true), "09:00", 1);
        auto files = Snapshot(".");
        std::string& data = files["PEOPLE.DFT"];
        // The header of a DBF file keeps the number of records at byte 4, the length of the header
        // at 8 and the length of a record at 10.
        const std::size_t start = Load16(data, 8);
        const std::size_t size = Load16(data, 10);
        std::string second = data.substr(start, size);
        // Number starts after the flag byte and the 100 characters of Name, and is right-aligned
        // in its six places.
        second.replace(1 + 100, 6, "     2");
        data.insert(start + size, second);
        // Without the new count the second record would not be part of the table. The index is
        // left as it was and lists only record 1.
        Store32(data, 4, 2);
        Restore(".", files);

        const OwnedTable table = open();
        EXPECT_THAT(listing(table), ElementsAre("09:00"));
        ASSERT_EQ(X4SEEK(live(table), "09:00"), R4SUCCESS);
        ASSERT_EQ(F4INT(table[Number]), 1);
        if (deleting)
            D4DELETE(table);
        else
            F4ASSIGN(table[Name], "10:00");
        ASSERT_EQ(D4FLUSH_ALL(table), R4SUCCESS);
        ASSERT_EQ(X4SEEK(live(table), "09:00"), R4SUCCESS);
        EXPECT_EQ(F4INT(table[Number]), 2);
        // A deleted record leaves the unique index, so only 2 remains. A renamed one is listed
        // under its new key: 09:00 for record 2, then 10:00 for record 1.
        const std::vector<std::uint32_t> listed =
            deleting ? std::vector<std::uint32_t>{2} : std::vector<std::uint32_t>{2, 1};
        EXPECT_EQ(RecordsIn(*ReadFile("PEOPLE.DXT")), listed);
    }
}

// Another program that recalls a deleted record finds it through the index, and may change its key.
TEST_F(EngineTest, ADeletedRecordKeepsItsKey) {
    {
        const OwnedTable table = createWith({"a", "b", "c"});
        D4GO(table, 2);
        D4DELETE(table);
        D4FLUSH_ALL(table);
        EXPECT_THAT(listing(table), ElementsAre("a:a", "c:c"));
    }
    EXPECT_THAT(RecordsIn(*ReadFile("PEOPLE.DXT")), ElementsAre(1, 2, 3));
    reindex();
    EXPECT_THAT(RecordsIn(*ReadFile("PEOPLE.DXT")), ElementsAre(1, 2, 3)) << "after a rebuild";
    auto files = Snapshot(".");
    std::string& data = files["PEOPLE.DFT"];
    // Clearing the flag recalls the record without touching the index, so the seek below succeeds
    // only if the entry was kept while the record was deleted.
    data[data.find("*b ")] = ' ';
    Restore(".", files);

    const OwnedTable table = open();
    ASSERT_EQ(X4SEEK(live(table), "b"), R4SUCCESS);
    EXPECT_EQ(D4RECNO(table), 2);
    F4ASSIGN(table[Name], "d");
    ASSERT_EQ(D4FLUSH_ALL(table), R4SUCCESS);
    EXPECT_THAT(listing(table), ElementsAre("a:a", "c:c", "d:b"));
    // The entry has moved behind "c" and its old place is gone; otherwise record 2 would appear
    // twice.
    EXPECT_THAT(RecordsIn(*ReadFile("PEOPLE.DXT")), ElementsAre(1, 3, 2));
}

TEST_F(EngineTest, RenumberingDuringAWalkMeetsEachRecordOnce) {
    const OwnedTable table = create("NUMBER");
    constexpr int Count = 150;
    for (int record = 0; record < Count; ++record)
        add(table, std::to_string(record * 37 % Count), record * 37 % Count);
    const FilterCursor view = live(table);
    const auto expectShift = [&](int shift) {
        int count = 0;
        for (X4TOP(view); !D4EOF(view); X4SKIP(view), ++count)
            ASSERT_EQ(F4INT(view[Number]), std::stoi(nameOf(view)) + shift);
        EXPECT_EQ(count, Count);
    };

    // Each new key is that of the record just left, or about to be left, behind.
    for (X4BOTTOM(view); !D4BOF(view); X4SKIP(view, -1)) {
        // From the bottom up, 149 becomes 150 and then 148 becomes 149, a key just given up. The
        // skip must go on from the record's new place to the next lower number, neither meeting it
        // again nor missing one.
        F4ASSIGN_INT(view[Number], F4INT(view[Number]) + 1);
        D4FLUSH_ALL(view);
    }
    expectShift(1);
    for (X4TOP(view); !D4EOF(view); X4SKIP(view))
        F4ASSIGN_INT(view[Number], F4INT(view[Number]) - 1);
    expectShift(0);
}

TEST_F(EngineTest, AnIndexCatchesUpWithChangesMadeWithoutIt) {
    const OwnedTable indexed = createWith({"b"});
    // The second handle is opened without the index, so its append adds no key. The first handle
    // must notice this when it next walks the table.
    add(open(false), "a");
    EXPECT_THAT(listing(indexed), ElementsAre("a", "b:b"));
}

} // namespace
} // namespace kv::test
