// Another copy of the program on the same data directory.
#pragma once

#include "platform/engine/engine.h"

#include <string_view>

namespace kv::test {

/// A handle with settings and locks of its own, as another process has. It fails the test when it would
/// wait for a lock of the program.
class OtherCopy {
public:
    explicit OtherCopy(std::string_view table);

    /// Goes to the record and keeps it locked, as while a change to it is being written. A key is sought
    /// by the table's tag.
    void hold(std::string_view key);
    void hold(RecordNumber record);
    void letGo();
    /// Saves a change to one field of the record, and lets go of it.
    void change(std::string_view key, int field, std::string_view text);
    void change(RecordNumber record, int field, std::string_view text);

private:
    void write(int field, std::string_view text);

    EngineSettings settings_;
    OwnedTable table_;
    FilterCursor cursor_;
};

} // namespace kv::test
