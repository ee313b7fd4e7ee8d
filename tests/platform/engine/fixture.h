// A table of named, numbered people with notes, on a machine of its own.
#pragma once

#include "platform/engine/engine.h"
#include "tests/support/machine.h"

#include <gmock/gmock.h>

namespace kv::test {

enum PeopleField { Name = 1, Number, Born, Note };

inline const std::vector<FieldInfo> PeopleFields = {
    {"Name", 'C', 100}, {"Number", 'N', 6}, {"Born", 'D', 8}, {"Note", 'M', 10}};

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
    static std::vector<std::string> listing(const TableHandle& table) {
        std::vector<std::string> rows;
        const FilterCursor view = live(table);
        for (X4TOP(view); !D4EOF(view); X4SKIP(view)) {
            const std::string note = M4STR(view[Note]);
            rows.push_back(nameOf(view) + (note.empty() ? "" : ":" + note));
        }
        return rows;
    }

    Machine machine;
    EngineSettings settings;
    std::vector<TagInfo> tags;
    std::vector<std::string> errors;
};

} // namespace kv::test
