#include "accessories/model/launcher_list.h"

#include "platform/system/drives.h"
#include "platform/system/files.h"
#include "tests/support/installation.h"

#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <sys/stat.h>

namespace kv::accessories {
namespace {

using testing::ElementsAre;

class Launcher : public testing::Test {
protected:
    test::Installation installation;
};

TEST_F(Launcher, TakesEachProgramOnceAndWhole) {
    LauncherList list;
    // Three characters for the drive and root plus 77 make 80, the longest path accepted; 81 is
    // refused.
    const std::string longest = "C:\\" + std::string(77, 'X');
    EXPECT_EQ(AddLauncherPath(list, "C:\\\\ED.EXE", "my favourite editor"), AddResult::Added);
    // Letter case and the doubled backslash do not make this a different program.
    EXPECT_EQ(AddLauncherPath(list, "c:\\ed.exe", "again"), AddResult::Ignored);
    EXPECT_EQ(AddLauncherPath(list, "C:\\B.EXE", "  "), AddResult::Ignored);
    EXPECT_EQ(AddLauncherPath(list, longest + "X", "long"), AddResult::PathTooLong);
    EXPECT_EQ(AddLauncherPath(list, longest, "long"), AddResult::Added);

    ASSERT_TRUE(SaveLauncherList(list));
    EXPECT_EQ(LoadLauncherList(), (LauncherList{{longest, "LONG"}, {"C:\\\\ED.EXE", "MY FAVOURITE E"}}));
}

TEST_F(Launcher, HoldsTwentyPrograms) {
    // Saving takes 21 equal entries, but loading stops at 20 and cuts each title to 14 characters.
    ASSERT_TRUE(SaveLauncherList(LauncherList(21, {"C:\\A.EXE", "12345678901234567890"})));
    LauncherList list = LoadLauncherList();
    EXPECT_EQ(list, LauncherList(20, {"C:\\A.EXE", "12345678901234"}));
    EXPECT_EQ(AddLauncherPath(list, "C:\\B.EXE", "B"), AddResult::ListFull);

    ASSERT_TRUE(SaveLauncherList({}));
    EXPECT_THAT(LoadLauncherList(), testing::IsEmpty());
}

TEST_F(Launcher, AKillWhileSavingLeavesTheOldListOrTheNew) {
    const LauncherList before = {{"C:\\A.EXE", "A"}, {"C:\\B.EXE", "B"}};
    const LauncherList after = {{"C:\\B.EXE", "B"}, {"C:\\C.EXE", "C"}, {"C:\\D.EXE", "D"}};
    // Each round first restores the old list, then kills the save one step later. The loop ends
    // once a save finishes unkilled, so the new list must be there afterwards.
    for (int step = 0; SaveLauncherList(before); ++step) {
        if (!test::RunUntilKilled(step, [&] { static_cast<void>(SaveLauncherList(after)); }))
            break;
        EXPECT_THAT(LoadLauncherList(), testing::AnyOf(before, after)) << step;
    }
    EXPECT_EQ(LoadLauncherList(), after);
}

TEST_F(Launcher, StartsAPathWithBlanksInItsOwnDirectory) {
    ASSERT_TRUE(MakeDirectory("C:\\MY TOOLS"));
    // The blank and the semicolon would split this path in a shell. PIPE is a relative name, so
    // the text reaches the reader only if the script runs in its own directory.
    ASSERT_TRUE(WriteFile("C:\\MY TOOLS\\SAY; HI", "#!/bin/sh\necho \"$# arguments\" >PIPE\n", true));
    const HostPath pipe = ToHostPath("C:\\MY TOOLS\\PIPE");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);

    ASSERT_TRUE(StartLauncherEntry({"C:\\MY TOOLS\\SAY; HI"}));
    std::string said;
    std::getline(std::ifstream(pipe), said);
    EXPECT_EQ(said, "0 arguments");
    EXPECT_EQ(GetCurrentDirectory(), test::Installation::Directory);

    ASSERT_TRUE(WriteFile("C:\\TEXT.EXE", "true\n", true));
    EXPECT_FALSE(StartLauncherEntry({"C:\\TEXT.EXE"}));
    EXPECT_FALSE(StartLauncherEntry({"C:\\MISSING.EXE"}));
}

/// The beginning of a real file, which holds what tells a program from a shared library.
std::string HeadOf(const std::filesystem::path& file) {
    std::string head(8192, '\0');
    // Cuts the buffer to what was read, so a short file gets no zero bytes added.
    head.resize(std::ifstream(file, std::ios::binary).read(head.data(), head.size()).gcount());
    return head;
}

TEST_F(Launcher, ListsTheHostsProgramsToo) {
    Dl_info library{};
    ASSERT_NE(dladdr(reinterpret_cast<void*>(&FindPrograms), &library), 0);
    ASSERT_TRUE(WriteFile("C:\\DOS.EXE", "") && WriteFile("C:\\DOS.BAT", "") && WriteFile("C:\\NOTES", "") &&
                WriteFile("C:\\BINARY", HeadOf("/proc/self/exe"), true) &&
                WriteFile("C:\\KVSYS.DLL", HeadOf(library.dli_fname), true) &&
                WriteFile("C:\\FAKE", "\177ELF sh", true) &&
                WriteFile("C:\\SCRIPT", "#!/usr/bin/env bash\n", true) &&
                WriteFile("C:\\SNAKE", "#!/usr/bin/python3\n", true));
    // In plain byte order "go.sh" would come after "SCRIPT"; its place between the others shows
    // that sorting ignores case.
    std::ofstream(ToHostPath("C:\\") / "go.sh").close();
    EXPECT_THAT(FindPrograms("C:\\*.exe"), ElementsAre("BINARY", "DOS.EXE", "SCRIPT", "SNAKE"));
    EXPECT_THAT(FindPrograms("C:\\*.BAT"), ElementsAre("DOS.BAT", "go.sh", "SCRIPT"));
    EXPECT_THAT(FindPrograms("C:\\*.COM"), ElementsAre());
}

} // namespace
} // namespace kv::accessories
