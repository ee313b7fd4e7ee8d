/*
 * Checks how DOS paths, names and drives are laid over a host directory tree, and how files and
 * WIN.INI are written there. The fixture's machine supplies the tree, and driveC is the host side
 * of C:, so a test can prepare or inspect a file behind the back of the functions it calls. Two
 * tests go further and disturb the work itself, by a failing disk, a killed process or a file cut
 * short.
 */
#include "platform/system/files.h"

#include "platform/system/drives.h"
#include "platform/system/profile.h"
#include "tests/support/machine.h"

#include <gmock/gmock.h>

#include <fstream>

namespace kv::test {
namespace {

using testing::ElementsAre;

class Files : public testing::Test {
protected:
    Machine machine;
    const HostPath driveC = machine.root() / "c";
};

TEST_F(Files, PathsAreCompletedAndNeverLeaveTheirDrive) {
    ASSERT_TRUE(SetCurrentDirectory("c:/WINDOWS"));
    EXPECT_FALSE(SetCurrentDirectory("NOWHERE"));
    // The failed change before this has left C:\WINDOWS current. Surplus steps upwards stop at the
    // root, and N: has no current directory of its own here, so its relative path starts at the
    // root.
    const std::pair<const char*, const char*> cases[] = {
        {"A.TXT", "C:\\WINDOWS\\A.TXT"}, {"c:A", "C:\\WINDOWS\\A"},   {"\\A/./B//", "C:\\A\\B"},
        {"..\\..\\..\\A", "C:\\A"},      {"n:..\\A\\..\\B", "N:\\B"}, {"", "C:\\WINDOWS"}};
    for (const auto& [path, full] : cases)
        EXPECT_EQ(GetFullPath(path), full);
    EXPECT_EQ(ToHostPath("../../share"), driveC / "SHARE");
    EXPECT_EQ(DirectoryOf("\\A"), "C:\\");
}

TEST_F(Files, WinIniMapsFurtherDrives) {
    std::filesystem::create_directory(machine.root() / "office");
    EXPECT_FALSE(WriteFile("N:\\A", "lost"));
    WriteProfileString("drives", "n", (machine.root() / "office").string());
    // A drive whose directory does not exist is not listed, so O is absent from CNZ.
    WriteProfileString("drives", "O", "/not/mounted");
    EXPECT_EQ(ListDrives(), "CNZ");
    ASSERT_TRUE(WriteFile("n:\\a", "shared"));
    EXPECT_EQ(FromHostPath(machine.root() / "office" / "A"), "N:\\A");
    EXPECT_EQ(ReadFile("Z:" + machine.root().string() + "/OFFICE/a"), "shared");
    EXPECT_EQ(FromHostPath(driveC / "日本"), "");
}

TEST_F(Files, NamesAreCaseBlindAndNewOnesUpperCase) {
    std::filesystem::create_directory(driveC / "Mixed");
    std::ofstream(driveC / "Mixed" / "bär.txt") << "old";
    ASSERT_TRUE(WriteFile("MIXED\\B\xC4R.TXT", "new"));
    ASSERT_TRUE(WriteFile("mixed/card.txt", ""));
    ASSERT_TRUE(MakeDirectory("mixed/sub.txt"));
    // An existing file keeps the spelling it has on the host, while new names become upper case.
    // The directory SUB.TXT fits the pattern but is no file.
    EXPECT_THAT(FindFiles("mixed\\*.Txt"), ElementsAre("b\xE4r.txt", "CARD.TXT"));
    // The question mark needs exactly one character between r and the dot: the D of CARD fits,
    // while in bär.txt the dot follows at once.
    EXPECT_THAT(FindFiles("mixed\\*r?.t*"), ElementsAre("CARD.TXT"));
    EXPECT_THAT(FindDirectories("mixed"), ElementsAre("SUB.TXT"));
    EXPECT_EQ(ReadFile("mixed\\b\xE4r.txt"), "new");
}

TEST_F(Files, AValidNameCannotLeaveItsDirectory) {
    for (const char* name : {"A", "%CARD$.DFT", "12345678.123", "B\xC4R"})
        EXPECT_TRUE(IsValidFileName(name)) << name;
    for (const char* name : {"", ".", "..", "../A", "A\\B", "C:A", ".A", "A.", "A.B.C", "A B", "A*",
                             "123456789", "A.1234", "A\n"})
        EXPECT_FALSE(IsValidFileName(name)) << name;
}

TEST_F(Files, AFileIsReplacedWholeOrNotAtAll) {
    bool killed = true;
    // Each round lets the disk fail, then kills the process, one step later than the round before.
    // The loop ends at the first step that the write no longer reaches, so each point of
    // interruption has been tried by then.
    for (int step = 0; killed; ++step) {
        Restore(".", {{"A", "old"}});
        {
            const FailingDisk disk(step);
            const bool written = WriteFile("A", "new");
            EXPECT_NE(written, disk.hasFailed());
        }
        EXPECT_THAT(FindFiles("*"), ElementsAre("A"));
        killed = RunUntilKilled(step, [] { std::ignore = WriteFile("A", "new"); });
        EXPECT_THAT(ReadFile("A"), testing::AnyOf("old", "new"));
    }

    permissions(driveC / "A", std::filesystem::perms::owner_all);
    ASSERT_TRUE(WriteFile("A", "private"));
    EXPECT_EQ(HostPermissions(driveC / "A"), std::filesystem::perms::owner_all);
}

TEST_F(Files, AFileReadOftenShowsEveryWriteAndMayBeCutShortByAnotherProgram) {
    const HostPath path = driveC / "OFTEN.DAT";
    const HostFile reader(path, HostFile::Mode::Create);
    HostFile writer(path, HostFile::Mode::Update);
    writer.write(0, std::string(10000, 'a'));
    std::string bytes(4, '\0');
    reader.readOften(9996, bytes);
    EXPECT_EQ(bytes, "aaaa");
    // Overwrites the last four bytes and adds four more, so the reader must see both changed bytes
    // and a file that has grown since its first read.
    writer.write(9996, "bbbbcccc");
    reader.readOften(9996, bytes);
    EXPECT_EQ(bytes, "bbbb");
    reader.readOften(10000, bytes);
    EXPECT_EQ(bytes, "cccc");

    std::filesystem::resize_file(path, 2);
    EXPECT_THROW(reader.readOften(8000, bytes), FileError);
    reader.readOften(0, std::span(bytes).first(2));
    // Only the first two bytes are new. The other two are still from cccc, which shows that the
    // failed read left the buffer alone.
    EXPECT_EQ(bytes, "aacc");
}

TEST_F(Files, WinIniKeepsWhatTheUserWrote) {
    ASSERT_TRUE(
        WriteFile("WINDOWS\\WIN.INI", "; mine\r\n[ One ]\r\n Key = 12 apples \r\n;off=1\n\n[two]\nkey=Ä=b"));
    EXPECT_EQ(GetProfileInt("one", "KEY", 0), 12);
    EXPECT_EQ(GetProfileInt("one", "off", 7), 7);
    EXPECT_EQ(GetProfileString("Two", "key"), "\xC4=b");

    EXPECT_TRUE(WriteProfileString("ONE", "new", "\x80"));
    EXPECT_TRUE(WriteProfileString("two", "key", "c"));
    EXPECT_TRUE(WriteProfileString("three", "key", "d"));
    // A line break in the value would let it open a section of its own, so it is refused.
    EXPECT_FALSE(WriteProfileString("two", "key", "e\n[drives]"));
    PrepareWindowsDirectory();
    EXPECT_THAT(GetProfileKeys("one"), ElementsAre("Key", "new"));
    // Old lines keep their spacing and line ends. The new key goes before the blank line that
    // closes its section, and a new section goes to the end.
    EXPECT_EQ(ReadFile("WINDOWS\\WIN.INI"),
              "; mine\r\n[ One ]\r\n Key = 12 apples \r\n;off=1\nnew=€\n\n[two]\nkey=c\n\n[three]\nkey=d\n");
}

} // namespace
} // namespace kv::test
