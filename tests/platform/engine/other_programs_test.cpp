// Another program of the format on the same tables, in a process of its own. It locks as those programs
// do: by fcntl, for its process, on the bytes that they all agree on.
#include "tests/platform/engine/fixture.h"

#include "platform/engine/index_file.h"
#include "platform/system/charset.h"
#include "platform/system/drives.h"

#include <fcntl.h>
#include <fstream>
#include <optional>
#include <sched.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kv::test {
namespace {

constexpr off_t Header = 1'000'000'000;
constexpr off_t InUse = 0x7FFF'FFFF;

/// F_WRLCK or F_RDLCK, or F_UNLCK to let go.
bool Lock(int file, short type, off_t at, off_t length = 1, bool wait = false) {
    struct flock range = {.l_type = type, .l_whence = SEEK_SET, .l_start = at, .l_len = length};
    return fcntl(file, wait ? F_SETLKW : F_SETLK, &range) == 0;
}

/// Runs a script in a child process, which may stop at pause() until the test lets it go on.
class OtherProgram {
public:
    explicit OtherProgram(const std::function<bool(OtherProgram&)>& script) {
        if (pipe(toParent_) != 0 || pipe(toChild_) != 0)
            ADD_FAILURE() << "no pipe";
        child_ = fork();
        if (child_ == 0)
            _exit(script(*this) ? 0 : 1);
    }
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;
    ~OtherProgram() {
        if (child_ > 0)
            finish();
    }

    // ---- In the child
    void pause() {
        char signal = 0;
        (void)!write(toParent_[1], "p", 1);
        (void)!read(toChild_[0], &signal, 1);
    }

    // ---- In the test
    void waitForPause() {
        char signal = 0;
        (void)!read(toParent_[0], &signal, 1);
    }
    bool hasEnded() {
        int status = -1;
        if (child_ <= 0 || waitpid(child_, &status, WNOHANG) != child_)
            return child_ <= 0;
        child_ = 0;
        ended_ = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        return true;
    }
    /// Lets it go on to its end, and answers whether its script succeeded.
    bool finish() {
        (void)!write(toChild_[1], "g", 1);
        if (child_ <= 0)
            return ended_;
        int status = -1;
        waitpid(std::exchange(child_, 0), &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

private:
    pid_t child_ = 0;
    bool ended_ = false;
    int toParent_[2] = {-1, -1};
    int toChild_[2] = {-1, -1};
};

int OpenFile(const char* name) {
    return open(ToHostPath(name).c_str(), O_RDWR | O_CLOEXEC);
}

/// Whether somebody waits for a lock that begins at the byte, as the kernel lists the locks.
bool IsWaitedFor(const char* name, off_t at) {
    struct stat status {};
    stat(ToHostPath(name).c_str(), &status);
    std::ifstream locks("/proc/locks");
    const std::string wanted =
        Format(":%lu %lld ", static_cast<unsigned long>(status.st_ino), static_cast<long long>(at));
    for (std::string line; std::getline(locks, line);) {
        if (line.find("->") != std::string::npos && line.find(wanted) != std::string::npos)
            return true;
    }
    return false;
}

class OtherPrograms : public EngineTest {
protected:
    OtherPrograms() {
        settings.waitForLock = [this] {
            ++waits;
            return false;
        };
        mine = createWith({"a", "b", "c"});
    }

    OwnedTable mine;
    int waits = 0;
};

TEST_F(OtherPrograms, SeeTheLocksOfKorvaneAndAreSeenByIt) {
    D4GO(mine, 2);
    // What the other program is granted while this copy stands on record 2 and uses the table.
    OtherProgram refused([](OtherProgram&) {
        const int data = OpenFile("PEOPLE.DFT");
        return !Lock(data, F_WRLCK, Header + 2) && !Lock(data, F_WRLCK, Header + 1, 1'000'000'000) &&
               !Lock(data, F_WRLCK, InUse) && Lock(data, F_RDLCK, InUse) && Lock(data, F_WRLCK, Header + 3) &&
               !Lock(OpenFile("PEOPLE.DBT"), F_WRLCK, InUse) &&
               !Lock(OpenFile("PEOPLE.DXT"), F_WRLCK, InUse) &&
               flock(OpenFile("PEOPLE.DFT"), LOCK_EX | LOCK_NB) != 0 &&
               flock(OpenFile("PEOPLE.DXT"), LOCK_EX | LOCK_NB) != 0 && flock(data, LOCK_SH | LOCK_NB) == 0;
    });
    EXPECT_TRUE(refused.finish());

    const auto files = Snapshot(".");
    const std::pair<const char*, std::function<bool(int)>> holds[] = {
        {"its record lock", [](int data) { return Lock(data, F_WRLCK, Header + 3); }},
        {"its file lock", [](int data) { return Lock(data, F_WRLCK, Header + 1, 1'000'000'000); }},
        {"its exclusive use", [](int data) { return Lock(data, F_WRLCK, InUse); }},
        {"its exclusive use of the whole file", [](int data) { return flock(data, LOCK_EX | LOCK_NB) == 0; }},
    };
    for (const auto& [what, hold] : holds) {
        SCOPED_TRACE(what);
        D4UNLOCK(mine);
        OtherProgram holder([&](OtherProgram& self) {
            const bool held = hold(OpenFile("PEOPLE.DFT"));
            self.pause();
            return held;
        });
        holder.waitForPause();
        waits = 0;
        EXPECT_EQ(D4GO(mine, 3), R4ERROR);
        F4ASSIGN(mine[Name], "lost");
        EXPECT_EQ(D4FLUSH_ALL(mine), R4ERROR);
        EXPECT_GE(waits, 1);
        EXPECT_TRUE(holder.finish());
        takeErrors();
    }
    EXPECT_TRUE(Snapshot(".") == files);

    // A table that another program has open is not packed under it, as for another copy of Korvane.
    D4GO(mine, 1);
    D4DELETE(mine);
    D4UNLOCK(mine);
    for (const bool wholeFile : {false, true}) {
        OtherProgram user([&](OtherProgram& self) {
            const int data = OpenFile("PEOPLE.DFT");
            const bool opened = wholeFile ? flock(data, LOCK_SH | LOCK_NB) == 0 : Lock(data, F_RDLCK, InUse);
            self.pause();
            return opened;
        });
        user.waitForPause();
        EXPECT_TRUE(D4USED_ELSEWHERE(mine));
        EXPECT_EQ(D4PACK(mine), R4ERROR);
        EXPECT_EQ(D4RECCOUNT(mine), 3);
        EXPECT_TRUE(user.finish());
    }
    EXPECT_FALSE(D4USED_ELSEWHERE(mine));
    EXPECT_EQ(D4PACK(mine), R4SUCCESS);
    EXPECT_THAT(listing(mine), ElementsAre("b:b", "c:c"));
}

TEST_F(OtherPrograms, AHeaderOrIndexThatAnotherProgramChangesIsWaitedFor) {
    D4UNLOCK(mine);
    for (const auto& [file, at] : {std::pair{"PEOPLE.DFT", Header}, {"PEOPLE.DXT", Header}}) {
        SCOPED_TRACE(file);
        const auto files = Snapshot(".");
        OtherProgram holder([&, file = file](OtherProgram& self) {
            const bool held = Lock(OpenFile(file), F_WRLCK, Header);
            self.pause();
            return held;
        });
        holder.waitForPause();
        OtherProgram korvane([&](OtherProgram&) {
            D4CLOSE(mine);
            return add(open(), "d", 0, "d");
        });
        for (long tries = 0; !IsWaitedFor(file, at); ++tries) {
            ASSERT_LT(tries, 10'000'000) << "nobody waits for the lock";
            sched_yield();
        }
        EXPECT_TRUE(Snapshot(".") == files) << "written while waiting";
        EXPECT_TRUE(holder.finish());
        EXPECT_TRUE(korvane.finish());
        EXPECT_EQ(listing(mine).back(), "d:d");
        D4UNLOCK(mine);
    }
}

/// Appends as those programs do: the record under the header's lock, with the count read again there,
/// and the header written back as it was read when the table was opened; then the key under the index's.
/// The tree is Korvane's own code, which takes the index's lock on the same byte.
bool AppendLikeAnotherProgram(const std::string& name, const std::string& openedHeader,
                              engine::IndexFile* openedIndex = nullptr) {
    const int data = OpenFile("PEOPLE.DFT");
    std::string header = openedHeader;
    Lock(data, F_WRLCK, Header, 1, true);
    std::string count(4, '\0');
    bool worked = pread(data, count.data(), 4, 4) == 4;
    const std::uint32_t number = Load32(count, 0) + 1;
    Store32(header, 4, number);
    const int headerSize = Load16(header, 8);
    const int recordSize = Load16(header, 10);
    std::string record(recordSize, ' ');
    record.replace(1, name.size(), name);
    record += '\x1A';
    worked &= pwrite(data, record.data(), record.size(), headerSize + (number - 1) * recordSize) > 0;
    worked &= pwrite(data, header.data(), header.size(), 0) == 32;
    worked &= Lock(data, F_WRLCK, Header + number);
    Lock(data, F_UNLCK, Header);

    try {
        std::optional<engine::IndexFile> opened;
        if (openedIndex == nullptr)
            openedIndex = &opened.emplace(
                HostFile(ToHostPath("PEOPLE.DXT"), HostFile::Mode::Update),
                engine::Layout::read(HostFile(ToHostPath("PEOPLE.DFT"), HostFile::Mode::Read)));
        engine::IndexFile& index = *openedIndex;
        index.beginChange();
        index.insert({index.expression().keyOf(record), static_cast<RecordNumber>(number)});
        index.writeNewPages();
        index.writeChangedPages();
        index.endChange();
    } catch (const FileError&) {
        worked = false;
    }
    Lock(data, F_UNLCK, Header + number);
    return worked;
}

// Those programs take memo blocks under a lock of the memo file's first byte, from the next free block that
// the file's first four bytes give, and only then point a record to them.
TEST_F(OtherPrograms, AMemoBlockThatAnotherProgramTakesMeanwhileIsNotTakenTwice) {
    D4UNLOCK(mine);
    OtherProgram other([](OtherProgram& self) {
        const int memo = OpenFile("PEOPLE.DBT");
        std::string next(4, '\0');
        bool worked = Lock(memo, F_WRLCK, 0, 1, true) && pread(memo, next.data(), 4, 0) == 4;
        self.pause();
        const std::uint32_t block = Load32(next, 0);
        const std::string text = std::string("theirs").append(2, '\x1A');
        worked &= pwrite(memo, text.data(), text.size(), off_t{block} * 512) > 0;
        Store32(next, 0, block + 1);
        worked &= pwrite(memo, next.data(), 4, 0) == 4;
        Lock(memo, F_UNLCK, 0);

        const int data = OpenFile("PEOPLE.DFT");
        std::string header(12, '\0');
        worked &= pread(data, header.data(), 12, 0) == 12 && Lock(data, F_WRLCK, Header + 1, 1, true);
        const off_t record = Load16(header, 8);
        const std::string pointer = Format("%10u", block);
        worked &= pwrite(data, pointer.data(), pointer.size(), record + 1 + 100 + 6 + 8) == 10;
        Lock(data, F_UNLCK, Header + 1);
        return worked;
    });
    other.waitForPause();
    OtherProgram korvane([&](OtherProgram&) {
        D4CLOSE(mine);
        const OwnedTable table = open();
        return D4GO(table, 2) == R4SUCCESS && M4ASSIGN(table[Note], "ours") == R4SUCCESS &&
               D4FLUSH_ALL(table) == R4SUCCESS;
    });
    // Korvane's copy either waits for the lock, or has taken the block that the other program is about to.
    while (!IsWaitedFor("PEOPLE.DBT", 0) && !korvane.hasEnded())
        sched_yield();
    EXPECT_TRUE(other.finish());
    EXPECT_TRUE(korvane.finish());
    EXPECT_THAT(listing(open()), ElementsAre("a:theirs", "b:ours", "c:c"));
}

// Korvane rebuilds the indexes that a kill left stale as it opens the table, and another program that has
// them open goes on writing its keys into the same files.
TEST_F(OtherPrograms, IndexesRebuiltAtOpeningAreThoseThatAnotherProgramHasOpen) {
    D4CLOSE(mine);
    OtherProgram other([](OtherProgram& self) {
        engine::IndexFile index(
            HostFile(ToHostPath("PEOPLE.DXT"), HostFile::Mode::Update),
            engine::Layout::read(HostFile(ToHostPath("PEOPLE.DFT"), HostFile::Mode::Read)));
        // Taken after the layout was read, since closing any descriptor of a file drops a process's locks.
        std::string opened(32, '\0');
        const int data = OpenFile("PEOPLE.DFT");
        bool worked = pread(data, opened.data(), 32, 0) == 32 && Lock(data, F_RDLCK, InUse);
        self.pause();
        return worked && AppendLikeAnotherProgram("theirs", opened, &index);
    });
    other.waitForPause();
    // As an append that was killed after it had marked the indexes stale leaves the data file, in place.
    const int data = OpenFile("PEOPLE.DFT");
    char flags = 0;
    ASSERT_EQ(pread(data, &flags, 1, 32 + 19 + 4), 1);
    flags |= 1;
    ASSERT_EQ(pwrite(data, &flags, 1, 32 + 19 + 4), 1);
    close(data);
    EXPECT_THAT(listing(open()), ElementsAre("a:a", "b:b", "c:c"));
    EXPECT_TRUE(other.finish());
    EXPECT_THAT(listing(open()), ElementsAre("a:a", "b:b", "c:c", "theirs"));
    expectEveryRecordKeyed();
}

// Those programs change a record's key under the record's lock and the index's, and leave the header alone.
TEST_F(OtherPrograms, AKeyThatAnotherProgramChangedAloneIsFound) {
    EXPECT_THAT(listing(mine), ElementsAre("a:a", "b:b", "c:c"));
    D4UNLOCK(mine);
    OtherProgram other([](OtherProgram&) {
        const int data = OpenFile("PEOPLE.DFT");
        std::string header(12, '\0');
        bool worked = pread(data, header.data(), 12, 0) == 12 && Lock(data, F_WRLCK, Header + 2, 1, true);
        const off_t start = Load16(header, 8);
        const std::size_t size = Load16(header, 10);
        std::string record(size, '\0');
        worked &= pread(data, record.data(), size, start + off_t(size)) == static_cast<ssize_t>(size);
        std::string changed = record;
        changed.replace(1, 2, "bb");
        worked &= pwrite(data, changed.data(), size, start + off_t(size)) == static_cast<ssize_t>(size);
        try {
            engine::IndexFile index(
                HostFile(ToHostPath("PEOPLE.DXT"), HostFile::Mode::Update),
                engine::Layout::read(HostFile(ToHostPath("PEOPLE.DFT"), HostFile::Mode::Read)));
            index.beginChange();
            worked &= index.remove({index.expression().keyOf(record), 2});
            index.insert({index.expression().keyOf(changed), 2});
            index.writeNewPages();
            index.writeChangedPages();
            index.endChange();
        } catch (const FileError&) {
            worked = false;
        }
        return worked;
    });
    EXPECT_TRUE(other.finish());
    EXPECT_EQ(X4SEEK(live(mine), "bb"), R4SUCCESS);
    EXPECT_THAT(listing(mine), ElementsAre("a:a", "bb:b", "c:c"));
    EXPECT_THAT(takeErrors(), IsEmpty());
}

TEST_F(OtherPrograms, AppendingAtOnceLosesNoRecordAndNoKey) {
    constexpr int Each = 150;
    D4UNLOCK(mine);
    OtherProgram other([](OtherProgram& self) {
        // Opened before Korvane's writes, which its header then takes back.
        std::string opened(32, '\0');
        const int data = OpenFile("PEOPLE.DFT");
        bool worked = pread(data, opened.data(), 32, 0) == 32 && Lock(data, F_RDLCK, InUse);
        self.pause();
        for (int number = 0; number < Each; ++number)
            worked &= AppendLikeAnotherProgram(Format("%03dy", number), opened);
        return worked;
    });
    other.waitForPause();
    Rows expected = listing(mine);
    for (int number = 0; number < Each; ++number)
        expected.push_back(Format("%03dy", number));
    // Korvane's copy reads its pages between its appends, so a stale page would lose records or keys.
    OtherProgram korvane([&](OtherProgram&) {
        D4CLOSE(mine);
        settings.waitForLock = [] { return sched_yield() == 0; }; // As the program waits, for the whole walk.
        const OwnedTable table = open();
        bool worked = true;
        for (int number = 0; number < Each; ++number) {
            const std::string name = Format("%03dx", number);
            worked &= add(table, name, 0, name) && X4SEEK(live(table), name) == R4SUCCESS;
        }
        return worked && listing(table).size() >= Each && errors.empty();
    });
    EXPECT_TRUE(other.finish());
    EXPECT_TRUE(korvane.finish());
    for (int number = 0; number < Each; ++number)
        expected.push_back(Format("%03dx:%03dx", number, number));
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(listing(open()), expected);
    expectEveryRecordKeyed();
    EXPECT_TRUE(add(mine, "after", 0, "after"));
}

TEST_F(OtherPrograms, AFileCutShortUnderAMapIsShortNotBlank) {
    D4CLOSE(mine);
    createWith(manyNames(40));
    const std::string data = *ReadFile("PEOPLE.DFT");
    const auto files = Snapshot(".");
    // Cut inside the last record, and then inside the one before, with the map of the file still there.
    for (const std::size_t cut : {std::size_t{60}, std::size_t{200}}) {
        SCOPED_TRACE(cut);
        const OwnedTable table = open();
        EXPECT_EQ(listing(table).size(), 40U);
        ASSERT_EQ(truncate(ToHostPath("PEOPLE.DFT").c_str(), static_cast<off_t>(data.size() - cut)), 0);
        EXPECT_LT(listing(table).size(), 40U);
        EXPECT_THAT(takeErrors(), ElementsAre("PEOPLE.DFT is damaged: it ends too early."));
        EXPECT_EQ(D4GO(table, 40), R4ERROR);
        F4ASSIGN(table[Number], "1");
        EXPECT_EQ(D4FLUSH_ALL(table), R4ERROR);
        takeErrors();
        EXPECT_EQ(ReadFile("PEOPLE.DFT")->find(std::string(8, '\0'), 600), std::string::npos);
        D4CLOSE(table);
        Restore(".", files);
    }
}

TEST_F(OtherPrograms, StarsThatOverflowedANumberAreReadAndKeyedAsZero) {
    D4CLOSE(mine);
    const OwnedTable table = create("NUMBER");
    for (const int number : {5, 0})
        add(table, std::to_string(number != 0 ? number : 7), number);
    D4CLOSE(table);
    // As another program leaves a number that did not fit, under the key of 0 that it gave it.
    std::string data = *ReadFile("PEOPLE.DFT");
    data.replace(data.find("     0"), 6, "******");
    ASSERT_TRUE(WriteFile("PEOPLE.DFT", data));
    const OwnedTable reopened = open();
    EXPECT_THAT(listing(reopened), ElementsAre("7", "5"));
    EXPECT_EQ(X4SEEK_DOUBLE(live(reopened), 0), R4SUCCESS);
    EXPECT_EQ(F4DOUBLE(reopened[Number]), 0);
    EXPECT_TRUE(add(reopened, "8", 8));
    EXPECT_THAT(listing(reopened), ElementsAre("7", "5", "8"));
}

} // namespace
} // namespace kv::test
