/*
 * Sets up the engine and the program's global state over freshly copied tables, and gives tests
 * two ways to look at or disturb them. Engine errors are gathered in the fixture; those not
 * fetched with takeErrors fail the test in the destructor. A wait for a lock fails it at once.
 */
#include "tests/support/installation.h"

#include "platform/system/drives.h"
#include "shell/data/directory.h"
#include "shell/data/parameters.h"
#include "shell/data/reminder_flags.h"
#include "shell/support/dates.h"

#include <gmock/gmock.h>

#include <utility>

namespace kv::test {

Installation::Installation() {
    std::filesystem::copy(KV_DATA_DIR, ToHostPath(Directory));

    D4INIT(CodeBaseSettings);
    CodeBaseSettings.safety = false;
    CodeBaseSettings.reportError = [this](const std::string& message) { errors_.push_back(message); };
    // False gives up the wait, so a test fails instead of hanging.
    CodeBaseSettings.waitForLock = [] {
        ADD_FAILURE() << "the engine waits for a lock";
        return false;
    };
    SetDataDirectory(Directory);
    ChangeToDataDirectory();

    ReadInternationalSettings();
    WorkingDate = A4TODAY();
    SlotMinutes = ReadParameterInt(KVPARAM::SlotLength);
    // These are globals, so an earlier test in the same process may have left them set.
    CallScanValid = AppointmentScanValid = false;
    CallReminderShowing = AppointmentReminderShowing = false;
}

Installation::~Installation() {
    D4INIT(CodeBaseSettings);
    EXPECT_THAT(errors_, testing::IsEmpty()) << "unexpected errors of the engine";
}

std::vector<std::string> Installation::takeErrors() {
    // Empties the list, so the destructor sees just the errors that come later.
    return std::exchange(errors_, {});
}

std::vector<std::string> TableRows(const SharedTable& table, const std::vector<int>& fields) {
    std::vector<std::string> rows;
    const TableView view(table);
    for (X4TOP(view); !D4EOF(view); X4SKIP(view)) {
        std::string row;
        for (const int field : fields)
            row += '|' + FieldText(view[field]);
        // Fields "A" and "B" build "|A|B"; the first bar goes, which leaves "A|B".
        rows.push_back(row.erase(0, 1));
    }
    return rows;
}

void DeleteElsewhere(const SharedTable& table, RecordNumber record) {
    // As the program does whenever it has nothing to do.
    D4RELEASE_RECORDS(CodeBaseSettings);
    EngineSettings elsewhere{.directory = Installation::Directory};
    elsewhere.waitForLock = [] {
        ADD_FAILURE() << "another program waits for Korvane's lock";
        return false;
    };
    // Opened with settings of its own, so it shares no handle with the program's table.
    const OwnedTable theirs = D4OPEN(elsewhere, table.name);
    ASSERT_EQ(D4GO(theirs, record), R4SUCCESS);
    ASSERT_EQ(D4DELETE(theirs), R4SUCCESS);
    ASSERT_EQ(D4FLUSH_ALL(theirs), R4SUCCESS);
}

} // namespace kv::test
