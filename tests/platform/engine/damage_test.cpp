/*
 * Damages the files of a small table in many ways and checks that the engine names the damaged
 * file, refuses to change anything and recovers by re-indexing where the index or tag file is at
 * fault. The fixture builds a sound table and keeps its listing and a copy of its files in memory.
 * A test restores that copy with one file altered, opens the table, collects the errors and
 * compares the directory with a snapshot taken beforehand. Collecting errors also clears them, so
 * they have to be taken before the next expectation about errors.
 */
#include "tests/platform/engine/fixture.h"

#include "platform/system/files.h"

#include <algorithm>
#include <cerrno>
#include <random>

namespace kv::test {
namespace {

class EngineDamage : public EngineTest {
protected:
    EngineDamage() {
        // The table holds 90 records, of which 30 to 59 are deleted, so the listing has 60 rows.
        // Packing must later bring the record count from 90 to 60 without changing that listing.
        const OwnedTable table = createWith(manyNames(90));
        // Deleted records keep their place in the index.
        for (RecordNumber record = 30; record < 60; ++record) {
            D4GO(table, record);
            D4DELETE(table);
        }
        sound = listing(table);
        files = Snapshot(".");
    }

    /// Nothing stands for a missing file.
    void damage(const std::string& name, const std::optional<std::string>& bytes) {
        // Starts from the sound copy on each call, so damages do not add up and changes made by an
        // earlier case are undone.
        std::map<std::string, std::string> damaged = files;
        damaged.erase(name);
        if (bytes)
            damaged[name] = *bytes;
        Restore(".", damaged);
    }

    // Overwrites bytes in a copy and leaves the stored file alone. The name must be a key of the
    // map, since operator[] would add a missing one, and the patch must end within the file if the
    // length is to stay the same.
    std::string patched(const std::string& name, std::size_t at, const std::string& bytes) {
        return std::string(files[name]).replace(at, bytes.size(), bytes);
    }

    // Only the index and the tag file can be rebuilt from the data; for other names this checks
    // nothing.
    void expectCuredByReindexing(const std::string& name) {
        if (name.ends_with("DXT") || name.ends_with("CGP")) {
            reindex();
            EXPECT_EQ(listing(open()), sound);
            EXPECT_THAT(takeErrors(), IsEmpty());
        }
    }

    std::map<std::string, std::string> files;
    Rows sound;
};

TEST_F(EngineDamage, AFileThatIsMissingOrCutShortIsNamedAndLeftAlone) {
    // {89} and {3} are strings of one byte. They replace the low byte of the record count, which
    // is 90, while the file keeps its full length, so count and size disagree.
    std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {"PEOPLE.DFT", patched("PEOPLE.DFT", 4, {89})}, // The count hides the last record.
        {"PEOPLE.DFT", patched("PEOPLE.DFT", 4, {3})},
        {"PEOPLE.DBT", files["PEOPLE.DBT"].substr(0, files["PEOPLE.DBT"].size() - 510)},
        {"PEOPLE.DXT", files["PEOPLE.DXT"].substr(0, files["PEOPLE.DXT"].size() - 1024)},
        {"PEOPLE.CGP", patched("PEOPLE.CGP", 2 + 2 + 5, "\xFF")}, // A tag name that no file can have.
    };
    // Adds six cases per file: missing, filled with 0xFF, filled with zeros, and cut to 0 bytes, 3
    // bytes and half its length.
    for (const auto& [name, bytes] : files) {
        cases.emplace_back(name, std::nullopt);
        cases.emplace_back(name, std::string(bytes.size(), '\xFF'));
        cases.emplace_back(name, std::string(bytes.size(), '\0'));
        for (const std::size_t length : {std::size_t{0}, std::size_t{3}, bytes.size() / 2})
            cases.emplace_back(name, bytes.substr(0, length));
    }
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name + " of " + (bytes ? std::to_string(bytes->size()) : "no") + " bytes");
        damage(name, bytes);
        // Has to be taken after the damage and before the table is opened, since opening must not
        // write either.
        const auto damaged = Snapshot(".");
        EXPECT_FALSE(add(open(), "new", 0, "note"));
        // Exactly one message may come, and it must name the damaged file.
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(name)));
        EXPECT_TRUE(Snapshot(".") == damaged);
        expectCuredByReindexing(name);
    }
}

TEST_F(EngineDamage, AWipedIndexPageHidesNoRecordSilently) {
    for (std::size_t page = 0; page < files["PEOPLE.DXT"].size(); page += 1024) {
        damage("PEOPLE.DXT", patched("PEOPLE.DXT", page, std::string(1024, '\0')));
        const bool complete = listing(open()) == sound;
        // Checks both directions: a listing that lacks rows must come with one error, and a
        // complete one with none.
        EXPECT_EQ(takeErrors().size(), complete ? 0U : 1U) << page;
    }
}

TEST_F(EngineDamage, ANoteThatCannotBeReadIsNotTakenForSaved) {
    // The last record points far beyond the end of the memo file: the record is at fault.
    damage("PEOPLE.DFT", patched("PEOPLE.DFT", files["PEOPLE.DFT"].size() - 5, "9999"));
    const auto damaged = Snapshot(".");
    const OwnedTable table = open();
    const std::string last = manyNames(90).back();
    Rows expected = sound;
    // A row reads "name:note". Where the note cannot be read only the name is left, so this one
    // row changes and the others stay.
    std::replace(expected.begin(), expected.end(), last + ":" + last, last);
    EXPECT_EQ(listing(table), expected);
    D4GO(table, 90);
    M4ASSIGN(table[Note], "new");
    // The assigned note is still unsaved here. Flushing must fail rather than report it as stored,
    // and compressing the memo file must fail too. With the message from the listing that makes
    // three errors.
    EXPECT_EQ(D4FLUSH_ALL(table), R4ERROR);
    EXPECT_EQ(D4MEMO_COMPRESS(table), R4ERROR);
    EXPECT_THAT(takeErrors(), ElementsAre("PEOPLE.DFT is damaged: a record points to no note.",
                                          HasSubstr("PEOPLE.DFT"), HasSubstr("PEOPLE.DFT")));
    EXPECT_TRUE(Snapshot(".") == damaged);
}

TEST_F(EngineDamage, OnceDamageIsFoundNothingIsWrittenToTheTableUntilItsIndexIsRebuilt) {
    // A wiped leaf is found only by a walk that comes to it.
    std::size_t page = 1024;
    // Searches for a page whose loss lets rows vanish and is reported. It starts at the second
    // page, and the assertion after the loop fails if no page qualifies. Taking the errors in the
    // condition also clears them for the checks that follow.
    for (; page < files["PEOPLE.DXT"].size(); page += 1024) {
        damage("PEOPLE.DXT", patched("PEOPLE.DXT", page, std::string(1024, '\0')));
        if (listing(open()).size() < sound.size() && !takeErrors().empty())
            break;
    }
    ASSERT_LT(page, files["PEOPLE.DXT"].size());
    const auto damaged = Snapshot(".");
    {
        const OwnedTable table = open();
        // Six ways of changing a table: append, edit, delete, zap, replace and append in bulk.
        // Each returns true only if the whole change went through, so true from any of them means
        // that a damaged table was written to.
        const std::function<bool()> changes[] = {
            [&] { return add(table, "1040a", 0, "note"); },
            [&] {
                return D4GO(table, 5) == R4SUCCESS && F4ASSIGN(table[Name], "0") == R4SUCCESS &&
                       D4FLUSH_ALL(table) == R4SUCCESS;
            },
            [&] {
                return D4GO(table, 6) == R4SUCCESS && D4DELETE(table) == R4SUCCESS &&
                       D4FLUSH_ALL(table) == R4SUCCESS;
            },
            [&] { return D4ZAP(table, 1, 2) == R4SUCCESS; },
            [&] { return D4REPLACE(table, [](const TableHandle&) { return true; }) == R4SUCCESS; },
            [&] { return D4APPEND_ROWS(table, std::vector<std::vector<RowField>>{{"1040b"}}) == R4SUCCESS; },
        };
        for (const auto& change : changes)
            EXPECT_FALSE(change());
        // One message per refused change, so none of them fails in silence.
        EXPECT_THAT(takeErrors(), testing::ElementsAreArray(Rows(
                                      std::size(changes), "PEOPLE.DXT is damaged; Reorganize rebuilds it.")));
        // What can be read still is.
        EXPECT_EQ(D4GO(table, 7), R4SUCCESS);
        // Records count from 1 and the names from 0, hence 6 for record 7.
        EXPECT_EQ(nameOf(table), manyNames(90)[6]);
    }
    // A fresh handle knows nothing of the damage found by the first one and has to come upon it
    // again.
    EXPECT_FALSE(add(open(), "1040a"));
    EXPECT_THAT(takeErrors(), ElementsAre("PEOPLE.DXT is damaged; Reorganize rebuilds it."));
    EXPECT_TRUE(Snapshot(".") == damaged);

    EXPECT_TRUE(add(reindex(), "1040a"));
    Rows expected = sound;
    // Rows are listed in key order, so the new one belongs at its sorted place. It has no ":" part
    // because it was added without a note.
    expected.insert(std::upper_bound(expected.begin(), expected.end(), "1040a"), "1040a");
    EXPECT_EQ(listing(open()), expected);
}

TEST_F(EngineDamage, AnIndexThatDoesNotDescribeTheDataIsDamaged) {
    // Must be copied before the two additions below; only then is it an intact index that is out
    // of date.
    const std::string older = files["PEOPLE.DXT"];
    {
        const std::vector<TagInfo> otherTag = {{"OTHER", "NAME"}};
        const OwnedTable other = D4CREATE(settings, "Other", PeopleFields, otherTag);
        add(other, "1000");
    }
    const std::string others = *ReadFile("OTHER.DXT");
    const std::string olderData = files["PEOPLE.DFT"];
    add(open(), "1040a");
    add(open(), "1040c");
    const Rows current = listing(open());
    // From here on damage() starts from the table with both additions, and the older contents are
    // the ones that do not fit.
    files = Snapshot(".");

    const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {"PEOPLE.DXT does not describe PEOPLE.DFT; Reorganize rebuilds it.", others},
        {"PEOPLE.DXT does not describe PEOPLE.DFT; Reorganize rebuilds it.", older},
        {"PEOPLE.DXT is missing; Reorganize rebuilds it.", std::nullopt},
    };
    for (const auto& [message, bytes] : cases) {
        damage("PEOPLE.DXT", bytes);
        EXPECT_FALSE(open());
        EXPECT_THAT(takeErrors(), ElementsAre(message));
        // The key falls between "1040a" and "1040c", so the rebuilt index must hold both for the
        // row to land in its right place. The next call of damage() removes it again.
        EXPECT_TRUE(add(reindex(), "1040b"));
        Rows expected = current;
        expected.insert(std::upper_bound(expected.begin(), expected.end(), "1040b"), "1040b");
        EXPECT_EQ(listing(open()), expected);
    }

    // A data file put back from a backup, two openings older than its index.
    damage("PEOPLE.DFT", olderData);
    EXPECT_FALSE(open());
    EXPECT_THAT(takeErrors(),
                ElementsAre("PEOPLE.DXT does not describe PEOPLE.DFT; Reorganize rebuilds it."));
    // The older data never had the two additions, so re-indexing brings back the first listing.
    EXPECT_EQ(listing(reindex()), sound);
}

TEST_F(EngineDamage, AnotherProgramsIndexThatAgreesWithTheDataIsTaken) {
    // Other programs leave the bytes of the tie at 0, in the index and in the data file.
    for (const auto& [name, at] : {std::pair{"PEOPLE.DXT", 1008}, {"PEOPLE.DFT", 21}}) {
        damage(name, patched(name, at, std::string(name == std::string("PEOPLE.DXT") ? 8 : 7, '\0')));
        const OwnedTable table = open();
        EXPECT_EQ(listing(table), sound) << name;
        EXPECT_TRUE(add(table, "1040a")) << name;
    }
}

TEST_F(EngineDamage, AReadyMarkCommitsOnlyDraftsOfTheSizesItRecords) {
    using Drafts = std::map<std::string, std::string>;
    // The number is the record count expected after the next opening: 60 if the drafts replace the
    // old files, as packing drops the 30 deleted records, and 90 if they are thrown away.
    const std::vector<std::tuple<std::string, std::function<void(Drafts&)>, int>> cases = {
        {"as they were", [](Drafts&) {}, 60},
        {"a draft cut short",
         [](Drafts& drafts) {
             std::string& data = drafts.at("PEOPLE.DFT~PEOPLE.DFT.NEW");
             data.resize(data.size() / 2);
         },
         90},
        {"a draft lost", [](Drafts& drafts) { drafts.erase("PEOPLE.DFT~PEOPLE.DXT.NEW"); }, 90},
        // Earlier versions of the program left the mark empty.
        {"an empty mark", [](Drafts& drafts) { drafts.at("PEOPLE.DFT.RDY").clear(); }, 60},
    };
    for (const auto& [what, spoil, recordCount] : cases) {
        SCOPED_TRACE(what);
        Restore(".", files);
        // The disk fails at the first renaming, which leaves the committed drafts to the next use.
        SetFileFaultHook([](FileOperation operation, const HostPath&) {
            return operation == FileOperation::Rename ? EIO : 0;
        });
        EXPECT_EQ(D4PACK(open()), R4ERROR);
        SetFileFaultHook(nullptr);
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("PEOPLE.DXT cannot be")));

        Drafts drafts = Snapshot(".");
        // Leaves only what packing added: the new data file, the new index and the ready mark.
        std::erase_if(drafts, [&](const auto& file) { return files.contains(file.first); });
        ASSERT_THAT(drafts, testing::SizeIs(3));
        spoil(drafts);
        // Puts the untouched old files beside the drafts, spoiled or not, as a program stopped
        // before the renaming would leave them.
        std::map<std::string, std::string> all = files;
        all.insert(drafts.begin(), drafts.end());
        Restore(".", all);

        const OwnedTable table = open();
        if (recordCount == 90) {
            EXPECT_FALSE(table);
            EXPECT_THAT(takeErrors(),
                        ElementsAre("PEOPLE.DFT was not rewritten: its new files were incomplete, "
                                    "so the old ones are kept."));
            // Refused drafts must also be removed, so the directory is again just the old files.
            EXPECT_TRUE(Snapshot(".") == files);
        }
        EXPECT_EQ(D4RECCOUNT(open()), recordCount);
        // Holds in all cases, because deleted records are not listed whether or not they have been
        // packed away.
        EXPECT_EQ(listing(open()), sound);
    }
}

// The formats have no checksums, so a changed letter passes for data. What must hold for any change is that
// every call ends, and that a call which finds the damage leaves the file as it is.
TEST_F(EngineDamage, RandomMutationsNeverCrashHangOrSpread) {
    // The fixed seed repeats the same mutations on each run, and the plain remainder keeps them
    // the same across standard libraries, so a failing round can be found again by its number.
    std::mt19937 random(7);
    const auto below = [&](std::size_t limit) { return random() % limit; };
    for (int round = 0; round < 600 && !HasFailure(); ++round) {
        // Copies the pair, so the sound files stay as they are for the next round.
        auto [name, bytes] = *std::next(files.begin(), below(files.size()));
        for (std::size_t count = 1 + below(6); count > 0; --count) {
            // Mostly at the start of the file or of a page, where the structure is.
            const std::size_t base = below(3) == 0 ? 0 : below(bytes.size()) / 1024 * 1024;
            // The remainder keeps the place inside a file whose last page is not full.
            const std::size_t at = (base + below(below(2) == 0 ? 32 : 1024)) % bytes.size();
            // Half of the changes put in a random byte, which may equal the old one; the others
            // flip a single bit. The shift binds tighter than the XOR.
            bytes[at] = static_cast<char>(below(2) == 0 ? below(256) : bytes[at] ^ 1 << below(8));
        }
        SCOPED_TRACE(name + ", round " + std::to_string(round));
        damage(name, bytes);

        OwnedTable table;
        // The steps share one table and run in this order, so later ones meet what earlier ones
        // left. Most results are ignored, because a refusal is as acceptable as a success.
        const std::function<void()> steps[] = {
            [&] { table = open(); },
            [&] { EXPECT_LE(listing(table).size(), 90U); },
            [&] { X4SKIP(live(table), -100); },
            [&] { add(table, "1040a", 0, "note"); },
            [&] { X4SEEK(live(table), "1020"), D4DELETE(table), D4FLUSH_ALL(table); },
            [&] { D4GO(table, 70), F4ASSIGN(table[Name], "0"), D4FLUSH_ALL(table); },
            [&] { D4PACK(table); },
            [&] { D4MEMO_COMPRESS(table); },
        };
        for (const auto& step : steps) {
            // Read anew before each step, because an earlier step may rightly have changed the
            // file without noticing the damage.
            const std::optional<std::string> beforeStep = ReadFile(name);
            step();
            for (const std::string& error : takeErrors()) {
                EXPECT_THAT(error, testing::ContainsRegex("\\.(DFT|DBT|DXT|CGP) "));
                // If the message starts with the name of the mutated file, the step must have left
                // that file byte for byte as it was. Errors that start with another name are not
                // held to this.
                EXPECT_TRUE(!error.starts_with(name) || ReadFile(name) == beforeStep) << error;
            }
        }
        // The steps may have altered the files, so the table is closed and the same damage is laid
        // out afresh before re-indexing is tried on it.
        D4CLOSE(table);
        damage(name, bytes);
        expectCuredByReindexing(name);
    }
}

} // namespace
} // namespace kv::test
