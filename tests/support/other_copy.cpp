/*
 * Opens a table through engine settings separate from the program's, to lock and change records
 * beside it. hold leaves a record locked until letGo, and change puts both around the assignment
 * to one field.
 */
#include "tests/support/other_copy.h"

#include <gtest/gtest.h>

namespace kv::test {

OtherCopy::OtherCopy(std::string_view table) {
    D4INIT(settings_);
    settings_.reportError = [](const std::string& message) { ADD_FAILURE() << message; };
    settings_.waitForLock = [] {
        ADD_FAILURE() << "the other copy waits";
        return false;
    };
    table_ = D4OPEN(settings_, table);
    X4INIT_WORK(cursor_, table_, nullptr);
}

void OtherCopy::hold(std::string_view key) {
    ASSERT_EQ(X4SEEK(cursor_, key), R4SUCCESS);
}

void OtherCopy::hold(RecordNumber record) {
    ASSERT_EQ(D4GO(table_, record), R4SUCCESS);
}

void OtherCopy::letGo() {
    ASSERT_EQ(D4UNLOCK(table_), R4SUCCESS);
}

void OtherCopy::change(std::string_view key, int field, std::string_view text) {
    hold(key);
    write(field, text);
}

void OtherCopy::change(RecordNumber record, int field, std::string_view text) {
    hold(record);
    write(field, text);
}

// Writes to the record that hold went to. The cursor works on table_, so it follows D4GO as well.
void OtherCopy::write(int field, std::string_view text) {
    ASSERT_EQ(F4ASSIGN(cursor_[field], text), R4SUCCESS);
    letGo();
}

} // namespace kv::test
