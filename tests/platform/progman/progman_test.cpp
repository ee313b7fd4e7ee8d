/*
 * Sends Program Manager commands over DDE and checks what they leave in the host's menu. Groups
 * and items should end as desktop entries, a menu file and an icon below the host's data and
 * configuration directories. The host's own tools then validate and launch them, so the result is
 * judged from outside the program.
 */
#include "platform/progman/progman.h"
#include "platform/system/drives.h"
#include "platform/system/files.h"
#include "tests/support/machine.h"

#include <gmock/gmock.h>

#include <cstdio>

namespace kv::test {
namespace {

using testing::UnorderedElementsAre;

class ProgmanTest : public testing::Test {
protected:
    /// What a command prints, read until all that it started has ended.
    static std::string output(const std::string& command) {
        // Errors are joined to the output, so an empty result also means that a validator had no
        // complaint. The pipe ends once the last process holding it has closed it, which covers a
        // program that outlives its launcher.
        FILE* pipe = popen((command + " 2>&1").c_str(), "r");
        std::string text;
        for (int character = 0; (character = std::fgetc(pipe)) != EOF;)
            text += static_cast<char>(character);
        EXPECT_EQ(pclose(pipe), 0) << command;
        return text;
    }
    // Creates the group each time, so one that already exists must be accepted. Four empty
    // parameters stand between name and directory. The name goes unquoted and must not hold a
    // comma or parenthesis.
    static bool addItem(const std::string& commandLine, const std::string& name,
                        const std::string& directory) {
        return DdeConversation::initiate("PROGMAN", "progman")
            .value()
            .execute("[CreateGroup(Tools)][AddItem(" + QuoteDdeParameter(commandLine) + "," + name + ",,,,," +
                     QuoteDdeParameter(directory) + ")]");
    }

    Machine machine;
    HostPath applications = HostDataHome() / "applications";
};

TEST_F(ProgmanTest, ItemsAreValidAndStartWhateverTheirPathHolds) {
    // The host's part of a path can hold what Korvane's part cannot.
    const HostPath home = machine.root() / "my \\home";
    std::filesystem::rename(machine.root() / "c", home);
    setenv("KORVANE_HOME", home.c_str(), 1);

    // The second directory mixes the separators of DDE commands with characters special to the
    // shell, and a letter outside ASCII.
    for (const std::string directory : {"C:\\PLAIN", "C:\\A,B)][(\"Q\"%F'$X`\xC4", "C:\\A=B"}) {
        ASSERT_TRUE(MakeDirectory(directory));
        ASSERT_TRUE(WriteFile(directory + "\\KVVIEW.EXE",
                              "#!/bin/sh\nprintf '%s|' \"$KORVANE_HOME\" \"$PWD\" \"$@\"", true));
        ASSERT_TRUE(addItem("C:\\WINDOWS\\NOTEPAD.EXE  " + directory + "\\readme.txt", "Read Me", directory));

        const std::string entry = applications / "tools-read-me.desktop";
        const std::string host = ToHostPath(directory);
        EXPECT_EQ(output("desktop-file-validate " + entry), "");
        // The script ends each word with a bar: the home, the item's directory as the current one,
        // and the document as an upper-case host path.
        EXPECT_EQ(output("gio launch " + entry), home.string() + "|" + host + "|" + host + "/README.TXT|");
    }
}

TEST_F(ProgmanTest, AGroupIsAMenuFolderWithTheIconOfItsProgram) {
    ASSERT_TRUE(WriteFile("C:\\SAW.SVG", "<svg/>"));
    ASSERT_TRUE(addItem("C:\\SAW.EXE", "Saw", "C:\\"));
    // The group's name is not repeated in the file name: Tools Log in Tools becomes tools-log, not
    // tools-tools-log.
    ASSERT_TRUE(addItem("C:\\SAW.EXE C:\\LOG", "Tools Log", "C:\\"));

    EXPECT_THAT(HostDirectoryNames(applications),
                UnorderedElementsAre("tools-saw.desktop", "tools-log.desktop"));
    EXPECT_TRUE(HostFileExists(HostDataHome() / "icons/hicolor/scalable/apps/tools.svg"));
    EXPECT_TRUE(HostFileExists(HostConfigHome() / "menus/applications-merged/tools.menu"));
    EXPECT_EQ(
        output("desktop-file-validate " + (HostDataHome() / "desktop-directories/tools.directory").string()),
        "");
}

TEST_F(ProgmanTest, WhatWasNotDoneIsNotAcknowledged) {
    for (const char* commands : {"[AddItem(C:\\A.EXE,No group)]", "[CreateGroup(\"Open)]", "[CreateGroup()]",
                                 "[DeleteGroup(Tools)]", "[CreateGroup(Tools)][AddItem(C:\\A.EXE)]", "text"})
        EXPECT_FALSE(DdeConversation::initiate("PROGMAN", "PROGMAN")->execute(commands)) << commands;

    const FailingDisk disk(0, ".desktop");
    EXPECT_FALSE(addItem("C:\\A.EXE", "A", "C:\\"));
    EXPECT_THAT(HostDirectoryNames(applications), testing::IsEmpty());
}

TEST_F(ProgmanTest, NobodyAnswersAnotherNameOrWithoutAMenu) {
    EXPECT_FALSE(DdeConversation::initiate("OTHER", "PROGMAN"));
    // A file where the data directory belongs leaves no place for menu entries, so nobody may
    // answer.
    HostFile(HostDataHome(), HostFile::Mode::Create).write(0, "in the way");
    EXPECT_FALSE(DdeConversation::initiate("PROGMAN", "PROGMAN"));
}

} // namespace
} // namespace kv::test
