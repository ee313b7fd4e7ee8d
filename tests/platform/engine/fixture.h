// A table of named, numbered people with notes, on a machine of its own.
#pragma once

#include "platform/engine/engine.h"
#include "platform/system/files.h"
#include "tests/support/machine.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <map>
#include <numeric>
#include <set>

#include <utility>

namespace kv::test {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Rows = std::vector<std::string>;

enum PeopleField { Name = 1, Number, Born, Note };

inline const std::vector<FieldInfo> PeopleFields = {
    {"Name", 'C', 100}, {"Number", 'N', 6}, {"Born", 'D', 8}, {"Note", 'M', 10}};

inline std::uint32_t Load32(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int byte = 3; byte >= 0; --byte)
        value = value << 8 | static_cast<unsigned char>(bytes[at + byte]);
    return value;
}

inline std::uint16_t Load16(const std::string& bytes, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                      static_cast<unsigned char>(bytes[at + 1]) << 8);
}

inline void Store32(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (int byte = 0; byte < 4; ++byte)
        bytes[at + byte] = static_cast<char>(value >> (8 * byte));
}

/// Where each entry of an NTX tree keeps its record number, in the tree's order, and its key.
inline std::vector<std::pair<std::size_t, std::string>> EntriesOf(const std::string& index) {
    const std::size_t keySize = static_cast<unsigned char>(index[14]);
    std::vector<std::pair<std::size_t, std::string>> entries;
    const std::function<void(std::size_t)> walk = [&](std::size_t page) {
        const std::size_t count = static_cast<unsigned char>(index[page]);
        for (std::size_t slot = 0; slot <= count; ++slot) {
            const std::size_t item = page + static_cast<unsigned char>(index[page + 2 + 2 * slot]) +
                                     256 * static_cast<unsigned char>(index[page + 3 + 2 * slot]);
            if (const std::uint32_t child = Load32(index, item))
                walk(child);
            if (slot < count)
                entries.emplace_back(item + 4, index.substr(item + 8, keySize));
        }
    };
    walk(Load32(index, 4));
    return entries;
}

/// The records of the entries, in the tree's order.
inline std::vector<std::uint32_t> RecordsIn(const std::string& index) {
    std::vector<std::uint32_t> records;
    for (const auto& [at, key] : EntriesOf(index))
        records.push_back(Load32(index, at));
    return records;
}

class EngineTest : public testing::Test {
protected:
    EngineTest() {
        settings.safety = false;
        settings.reportError = [this](const std::string& message) { errors.push_back(message); };
    }

    /// The wide name makes a tree deep with few records.
    OwnedTable create(const std::string& expression = "NAME", bool unique = false) {
        tags = {{"PEOPLE", expression, unique}};
        return D4CREATE(settings, "People", PeopleFields, tags);
    }

    OwnedTable open(bool withIndex = true) {
        settings.autoOpen = withIndex;
        return D4OPEN(settings, "people");
    }

    static bool add(const TableHandle& table, std::string_view name, int number = 0,
                    std::string_view note = "") {
        if (D4APPEND_BLANK(table) != R4SUCCESS)
            return false;
        F4ASSIGN(table[Name], name);
        F4ASSIGN_INT(table[Number], number);
        M4ASSIGN(table[Note], note);
        return D4FLUSH_ALL(table) == R4SUCCESS;
    }

    /// Each record's note is its name once more, so that a mix-up shows.
    OwnedTable createWith(const Rows& names, bool unique = false) {
        OwnedTable table = create("NAME", unique);
        for (const std::string& name : names)
            add(table, name, 0, name);
        D4UNLOCK(table);
        return table;
    }

    /// In no order, and enough of them for a tree of several levels.
    static Rows manyNames(int count) {
        Rows names;
        for (int number = 0; number < count; ++number)
            names.push_back(std::to_string(1000 + number * 37 % count));
        return names;
    }

    OwnedTable reindex() {
        OwnedTable table = open(false);
        D4TAG_SELECT(table, I4CREATE(table, "PEOPLE", tags) ? D4TAG(table, "PEOPLE") : TagHandle());
        return table;
    }

    static FilterCursor live(const TableHandle& table) {
        FilterCursor cursor;
        X4INIT_WORK(cursor, table,
                    [](const TableHandle& each) { return D4DELETED(each) ? FILTER_SKIP : FILTER_KEEP; });
        return cursor;
    }

    static std::string nameOf(const TableHandle& table) {
        const std::string name = F4STR(table[Name]);
        return name.substr(0, name.find_last_not_of(' ') + 1);
    }

    /// "name" or "name:note" for each live record, in the selected order.
    static Rows listing(const TableHandle& table) {
        Rows rows;
        const FilterCursor view = live(table);
        for (X4TOP(view); !D4EOF(view); X4SKIP(view)) {
            const std::string note = M4STR(view[Note]);
            rows.push_back(nameOf(view) + (note.empty() ? "" : ":" + note));
        }
        return rows;
    }

    /// Each record of the table is in the index once, deleted or never written, as other programs expect.
    void expectEveryRecordKeyed() {
        std::vector<std::uint32_t> keyed = RecordsIn(ReadFile("PEOPLE.DXT").value_or(""));
        std::sort(keyed.begin(), keyed.end());
        std::vector<std::uint32_t> records(std::max(D4RECCOUNT(open()), 0));
        std::iota(records.begin(), records.end(), 1);
        EXPECT_EQ(keyed, records);
    }

    /// In a unique index: each key of a live record is listed once, for a live record that has it.
    void expectEveryLiveKeyListed() {
        D4RELEASE_RECORDS(settings);
        const OwnedTable table = open(false);
        std::map<std::string, std::set<RecordNumber>> live;
        for (D4TOP(table); !D4EOF(table); D4SKIP(table)) {
            if (!D4DELETED(table))
                live[std::string(F4STR(table[Name]))].insert(D4RECNO(table));
        }
        std::map<std::string, std::set<RecordNumber>> listed;
        const std::string index = ReadFile("PEOPLE.DXT").value_or("");
        for (const auto& [at, key] : EntriesOf(index)) {
            const RecordNumber record = static_cast<RecordNumber>(Load32(index, at));
            if (live.contains(key) && live[key].contains(record))
                listed[key].insert(record);
        }
        for (const auto& [key, records] : live)
            EXPECT_EQ(listed[key].size(), 1U) << "\"" << key.substr(0, key.find_last_not_of(' ') + 1) << "\"";
    }

    /// A test that expects errors takes them; any that are left fail it.
    Rows takeErrors() { return std::exchange(errors, {}); }
    void TearDown() override { EXPECT_THAT(errors, IsEmpty()); }

    Machine machine;
    EngineSettings settings;
    std::vector<TagInfo> tags;
    Rows errors;
};

} // namespace kv::test
