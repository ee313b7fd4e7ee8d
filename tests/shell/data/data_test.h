/*
 * Gives the data tests a fixture with a fresh installation for each test, and fill(), which turns
 * rows of texts into appended records.
 */
#pragma once

#include "shell/data/writers.h"
#include "tests/support/installation.h"

#include <gmock/gmock.h>

namespace kv::test {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class DataTest : public testing::Test {
protected:
    /// Appends one record for each row, whose texts go into those fields.
    static void fill(const SharedTable& table, const std::vector<int>& fields,
                     const std::vector<std::vector<const char*>>& rows) {
        const TableView view(table);
        for (const std::vector<const char*>& row : rows) {
            std::vector<FieldValue> values;
            // Texts pair with fields by position. A short row writes just its first fields; one
            // longer than `fields` would read past its end.
            for (std::size_t at = 0; at < row.size(); ++at)
                values.push_back({fields[at], row[at]});
            ASSERT_TRUE(WriteFields(view, WriteMode::Append, values));
        }
    }

    Installation installation;
};

} // namespace kv::test
