// Every operation is cut short at each of its changes to the disk in turn, by a kill and by a failing disk.
#include "tests/platform/engine/fixture.h"

#include "platform/system/files.h"

#include <cerrno>
#include <csignal>
#include <sys/resource.h>
#include <tuple>

namespace kv::test {
namespace {

enum class Operation { Append, Edit, Delete, Pack, Zap, Compress, Reindex, Replace, CreateOver };

void PrintTo(Operation operation, std::ostream* out) {
    *out << std::array{"Append",   "Edit",    "Delete",  "Pack",      "Zap",
                       "Compress", "Reindex", "Replace", "CreateOver"}[static_cast<int>(operation)];
}

/// Each operation on an ordinary tag, and on a unique one over keys that repeat.
class EngineFaults : public EngineTest, public testing::WithParamInterface<std::tuple<Operation, bool>> {
protected:
    EngineFaults() {
        Rows names = manyNames(18);
        if (unique()) {
            for (std::size_t name = 9; name < names.size(); ++name)
                names[name] = names[name - 9];
        }
        const OwnedTable table = createWith(names, unique());
        D4GO(table, 2);
        D4DELETE(table);
        D4GO(table, 3);
        M4ASSIGN(table[Note], "edited");
        // With its pages full, the tree has to grow for the next key.
        I4CREATE(table, "PEOPLE", tags);
        before = listing(table);
        files = Snapshot(".");
        EXPECT_TRUE(run(table));
        after = listing(table);
    }

    bool run(const TableHandle& table) {
        switch (operation()) {
        case Operation::Append: return add(table, "1003a", 0, "appended");
        case Operation::Edit:
            D4GO(table, 1);
            F4ASSIGN(table[Name], "1003a");
            M4ASSIGN(table[Note], "moved");
            return D4FLUSH_ALL(table) == R4SUCCESS;
        case Operation::Delete:
            D4GO(table, 4);
            D4DELETE(table);
            return D4FLUSH_ALL(table) == R4SUCCESS;
        case Operation::Pack: return D4PACK(table) == R4SUCCESS;
        case Operation::Zap: return D4ZAP(table, 5, 9) == R4SUCCESS;
        case Operation::Compress: return D4MEMO_COMPRESS(table) == R4SUCCESS;
        case Operation::Reindex: return static_cast<bool>(I4CREATE(table, "PEOPLE", tags));
        case Operation::Replace:
            // The filler checks nothing: the engine has to notice by itself.
            return D4REPLACE(table, [](const TableHandle& work) {
                       for (const char* name : {"x", "y", "z"})
                           add(work, name, 0, name);
                       return true;
                   }) == R4SUCCESS;
        case Operation::CreateOver: return static_cast<bool>(create("NAME", unique()));
        }
        return false;
    }

    /// As a handle that was open all along sees it, as a new one does, and after re-indexing.
    void expectAllOrNothing(const TableHandle& witness, bool succeeded) {
        const Rows found = listing(witness);
        EXPECT_TRUE(found == after || (found == before && !succeeded)) << testing::PrintToString(found);
        EXPECT_EQ(listing(open()), found);
        if (unique())
            expectEveryLiveKeyListed();
        // Other programs count the records by the file's size, so nothing may lie beyond those counted.
        const std::string data = ReadFile("PEOPLE.DFT").value_or("");
        EXPECT_EQ(data.size(), Load16(data, 8) + Load32(data, 4) * Load16(data, 10) + 1);
        if (!unique())
            expectEveryRecordKeyed();
        EXPECT_EQ(listing(reindex()), found);
        EXPECT_THAT(FindFiles("*.DFT?*"), IsEmpty());
        EXPECT_THAT(takeErrors(), IsEmpty());
    }

    OwnedTable openAfresh() {
        Restore(".", files);
        OwnedTable table = open();
        listing(table);
        D4UNLOCK(table);
        return table;
    }

    static Operation operation() { return std::get<0>(GetParam()); }
    static bool unique() { return std::get<1>(GetParam()); }

    std::map<std::string, std::string> files;
    Rows before;
    Rows after;
};

TEST_P(EngineFaults, AKillLeavesAllOrNothing) {
    for (const bool witnessed : {false, true}) {
        bool killed = true;
        for (int step = 0; killed && !HasFailure(); ++step) {
            SCOPED_TRACE(step);
            const OwnedTable witness = openAfresh();
            killed = RunUntilKilled(step, [&] { run(open()); });
            // Unless the witness is to find the remains, recovery is killed too, each time a little later.
            for (int again = 0; !witnessed && RunUntilKilled(again, [&] { open(); });)
                ++again;
            expectAllOrNothing(witness, !killed);
        }
    }
}

TEST_P(EngineFaults, AFailedWriteIsReportedAndLeavesAllOrNothing) {
    for (const bool once : {false, true}) {
        bool failed = true;
        for (int step = 0; failed && !HasFailure(); ++step) {
            SCOPED_TRACE(testing::Message() << (once ? "only " : "from ") << step);
            const OwnedTable table = openAfresh();
            int count = 0;
            SetFileFaultHook([&](FileOperation, const HostPath&) {
                return count++ == step || (count > step && !once) ? EIO : 0;
            });
            const bool succeeded = run(table);
            SetFileFaultHook(nullptr);
            failed = count > step;
            EXPECT_EQ(takeErrors().empty(), succeeded);
            // A record counts as stored once its bytes are, even if its index has to catch up later.
            if (operation() <= Operation::Delete)
                EXPECT_EQ(listing(table), succeeded ? after : before);
            else
                EXPECT_EQ(succeeded, !failed);
            expectAllOrNothing(table, succeeded);
        }
    }
}

/// A limit on the size of files cuts writes short in the middle, as a full disk does.
TEST_P(EngineFaults, AFullDiskChangesNothing) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit unlimited{};
    getrlimit(RLIMIT_FSIZE, &unlimited);
    bool succeeded = false;
    for (rlim_t room = 100; !succeeded && !HasFailure(); room += 311) {
        SCOPED_TRACE(room);
        const OwnedTable table = openAfresh();
        // Only growth is limited: what a file holds already can be written over.
        SetFileFaultHook([&](FileOperation, const HostPath& path) {
            const rlimit limit{std::max<rlim_t>(room, HostFileExists(path) ? file_size(path) : 0),
                               unlimited.rlim_max};
            return setrlimit(RLIMIT_FSIZE, &limit);
        });
        succeeded = run(table);
        EXPECT_EQ(takeErrors().empty(), succeeded);
        D4UNLOCK(table);
        const Rows whileFull = listing(open());
        SetFileFaultHook(nullptr);
        setrlimit(RLIMIT_FSIZE, &unlimited);
        EXPECT_EQ(whileFull, succeeded ? after : before);
        EXPECT_TRUE(succeeded || run(table));
        expectAllOrNothing(table, true);
    }
}

INSTANTIATE_TEST_SUITE_P(, EngineFaults,
                         testing::Combine(testing::Values(Operation::Append, Operation::Edit,
                                                          Operation::Delete, Operation::Pack, Operation::Zap,
                                                          Operation::Compress, Operation::Reindex,
                                                          Operation::Replace, Operation::CreateOver),
                                          testing::Values(false)));
// Where a record's key is handed on to the others that have it.
INSTANTIATE_TEST_SUITE_P(Unique, EngineFaults,
                         testing::Combine(testing::Values(Operation::Append, Operation::Edit,
                                                          Operation::Delete, Operation::Pack, Operation::Zap,
                                                          Operation::Compress, Operation::Replace),
                                          testing::Values(true)));

/// Changes to many records in one moment: each record is old or new, in the order of the changes.
class ManyChangesCutShort : public EngineTest {
protected:
    ManyChangesCutShort() {
        const Rows names = manyNames(18);
        createWith(names);
        for (std::size_t done = 0; done <= names.size(); ++done) {
            Rows rows;
            for (std::size_t record = 0; record < names.size(); ++record) {
                const std::string name = record < done ? "z" + names[record] : names[record];
                rows.push_back(name + ":" + names[record]);
            }
            std::sort(rows.begin(), rows.end());
            states.push_back(rows);
        }
        for (std::size_t record = 0; record < names.size(); ++record)
            changes.push_back({static_cast<RecordNumber>(record + 1), Name, "z" + names[record]});
        files = Snapshot(".");
    }

    bool run(const TableHandle& table) { return D4CHANGE_FIELDS(table, changes) == R4SUCCESS; }

    void expectSound(bool succeeded) {
        const Rows found = listing(open());
        EXPECT_TRUE(succeeded ? found == states.back() : std::ranges::count(states, found) == 1)
            << testing::PrintToString(found);
        const std::string data = ReadFile("PEOPLE.DFT").value_or("");
        EXPECT_EQ(data.size(), Load16(data, 8) + Load32(data, 4) * Load16(data, 10) + 1);
        expectEveryRecordKeyed();
        EXPECT_EQ(listing(reindex()), found);
    }

    std::vector<Rows> states;
    std::vector<FieldChange> changes;
    std::map<std::string, std::string> files;
};

TEST_F(ManyChangesCutShort, ByAKillOrAFailingDisk) {
    bool cut = true;
    for (int step = 0; cut && !HasFailure(); ++step) {
        SCOPED_TRACE(step);
        Restore(".", files);
        cut = RunUntilKilled(step, [&] { run(open()); });
        expectSound(!cut);
    }
    bool failed = true;
    for (int step = 0; failed && !HasFailure(); ++step) {
        SCOPED_TRACE(testing::Message() << "failing " << step);
        Restore(".", files);
        int count = 0;
        SetFileFaultHook([&](FileOperation, const HostPath&) { return count++ == step ? EIO : 0; });
        const bool succeeded = run(open());
        SetFileFaultHook(nullptr);
        failed = count > step;
        EXPECT_EQ(takeErrors().empty(), succeeded);
        expectSound(succeeded);
    }
}

} // namespace
} // namespace kv::test
