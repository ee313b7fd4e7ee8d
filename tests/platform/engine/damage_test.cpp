#include "tests/platform/engine/fixture.h"

#include "platform/system/files.h"

#include <random>

namespace kv::test {
namespace {

class EngineDamage : public EngineTest {
protected:
    EngineDamage() {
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
        std::map<std::string, std::string> damaged = files;
        damaged.erase(name);
        if (bytes)
            damaged[name] = *bytes;
        Restore(".", damaged);
    }

    std::string patched(const std::string& name, std::size_t at, const std::string& bytes) {
        return std::string(files[name]).replace(at, bytes.size(), bytes);
    }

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
    std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {"PEOPLE.DFT", patched("PEOPLE.DFT", 4, {89})}, // The count hides the last record.
        {"PEOPLE.DFT", patched("PEOPLE.DFT", 4, {3})},
        {"PEOPLE.DBT", files["PEOPLE.DBT"].substr(0, files["PEOPLE.DBT"].size() - 510)},
        {"PEOPLE.DXT", files["PEOPLE.DXT"].substr(0, files["PEOPLE.DXT"].size() - 1024)},
    };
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
        const auto damaged = Snapshot(".");
        EXPECT_FALSE(add(open(), "new", 0, "note"));
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(name)));
        EXPECT_TRUE(Snapshot(".") == damaged);
        expectCuredByReindexing(name);
    }
}

TEST_F(EngineDamage, AWipedIndexPageHidesNoRecordSilently) {
    for (std::size_t page = 0; page < files["PEOPLE.DXT"].size(); page += 1024) {
        damage("PEOPLE.DXT", patched("PEOPLE.DXT", page, std::string(1024, '\0')));
        const bool complete = listing(open()) == sound;
        EXPECT_EQ(takeErrors().size(), complete ? 0U : 1U) << page;
    }
}

TEST_F(EngineDamage, ANoteThatCannotBeReadIsNotTakenForSaved) {
    damage("PEOPLE.DFT", patched("PEOPLE.DFT", files["PEOPLE.DFT"].size() - 5, "9999"));
    const auto damaged = Snapshot(".");
    const OwnedTable table = open();
    D4GO(table, 90);
    M4ASSIGN(table[Note], "new");
    EXPECT_EQ(D4FLUSH_ALL(table), R4ERROR);
    EXPECT_EQ(D4MEMO_COMPRESS(table), R4ERROR);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("PEOPLE.DBT"), HasSubstr("PEOPLE.DBT")));
    EXPECT_TRUE(Snapshot(".") == damaged);
}

// The formats have no checksums, so a changed letter passes for data. What must hold for any change is that
// every call ends, and that a call which finds the damage leaves the file as it is.
TEST_F(EngineDamage, RandomMutationsNeverCrashHangOrSpread) {
    std::mt19937 random(7);
    const auto below = [&](std::size_t limit) { return random() % limit; };
    for (int round = 0; round < 600 && !HasFailure(); ++round) {
        auto [name, bytes] = *std::next(files.begin(), below(files.size()));
        for (std::size_t count = 1 + below(6); count > 0; --count) {
            // Mostly at the start of the file or of a page, where the structure is.
            const std::size_t base = below(3) == 0 ? 0 : below(bytes.size()) / 1024 * 1024;
            const std::size_t at = (base + below(below(2) == 0 ? 32 : 1024)) % bytes.size();
            bytes[at] = static_cast<char>(below(2) == 0 ? below(256) : bytes[at] ^ 1 << below(8));
        }
        SCOPED_TRACE(name + ", round " + std::to_string(round));
        damage(name, bytes);

        OwnedTable table;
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
            const std::optional<std::string> beforeStep = ReadFile(name);
            step();
            for (const std::string& error : takeErrors()) {
                EXPECT_THAT(error, testing::ContainsRegex("\\.(DFT|DBT|DXT|CGP) "));
                EXPECT_TRUE(!error.starts_with(name) || ReadFile(name) == beforeStep) << error;
            }
        }
        D4CLOSE(table);
        damage(name, bytes);
        expectCuredByReindexing(name);
    }
}

} // namespace
} // namespace kv::test
