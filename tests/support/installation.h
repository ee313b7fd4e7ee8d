// A machine with Korvane's tables freshly installed on it.
#pragma once

#include "shell/data/tables.h"
#include "tests/support/machine.h"

#include <string>
#include <vector>

namespace kv::test {

/// While it lives, the shipped tables lie in the data directory, which is current, the engine is set up as
/// the program sets it up, and WorkingDate is the clock's day. Make it before any view, so that it goes last.
///
/// The test fails on an engine error that it has not taken, and on a wait for a lock.
class Installation : public Machine {
public:
    static constexpr const char* Directory = "C:\\WINDOWS\\KVWIN";

    Installation();
    ~Installation();

    /// What the engine has reported since the last call.
    std::vector<std::string> takeErrors();

private:
    std::vector<std::string> errors_;
};

/// For each live record in the table's order, those fields without trailing blanks and joined by "|".
std::vector<std::string> TableRows(const SharedTable& table, const std::vector<int>& fields);
/// What another program does: it deletes the record through a handle of its own, while Korvane is idle.
void DeleteElsewhere(const SharedTable& table, RecordNumber record);

} // namespace kv::test
