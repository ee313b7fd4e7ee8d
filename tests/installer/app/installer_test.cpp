// The real installer, on the disks that the build has made.
#include "installer/app/main_window.h"
#include "platform/system/charset.h"
#include "platform/system/drives.h"
#include "platform/system/files.h"
#include "platform/system/process.h"
#include "platform/system/profile.h"
#include "resources/installer.h"
#include "resources/main_window.h"
#include "shell/app/start_up.h"
#include "shell/data/directory.h"
#include "tests/support/desk/driver.h"

#include <gmock/gmock.h>

namespace kv::test {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Machine stands before Driver because bases are constructed in this order and Driver is given the
// machine. The cast names the base that is meant, as the object is a Driver as well.
class InstallerTest : public testing::Test, public Machine, public Driver {
protected:
    InstallerTest() : Driver(static_cast<Machine&>(*this)) {}

    // The copy takes the files directly inside the disk's directory, without subdirectories. It
    // throws if a file is already there, so a test inserts one disk.
    static void insertDisk(const std::string& name) {
        std::filesystem::copy(HostPath(KV_PROGRAM_DIR).parent_path() / name, ToHostPath("C:\\DISK"));
    }
    // The current directory is set at each start because creating a target directory makes that
    // one current, which would mislead a second start.
    void startInstaller() {
        ASSERT_TRUE(SetCurrentDirectory("C:\\DISK"));
        run(installer::WinMain);
    }
    void startProgram(const std::string& directory) {
        ASSERT_TRUE(SetCurrentDirectory(directory));
        SetProgramDirectory(directory);
        run(shell::WinMain);
    }
    /// Answers "Caption: text" of the box on top.
    std::string dismiss() {
        std::string shown = caption() + ": " + text(KVMSG::Text);
        press("Return");
        return shown;
    }
    // The box of thanks is the last window: once it is dismissed, the installer has to end by
    // itself.
    void expectThanksAndEnd() {
        EXPECT_THAT(dismiss(), testing::StartsWith("Thank You!: Thank you for investing"));
        EXPECT_FALSE(isRunning());
    }
    static std::vector<std::string> menuItems() {
        return HostDirectoryNames(HostDataHome() / "applications");
    }
};

// Compares the installed directory with the build's own output byte by byte, then starts the
// installed program from there.
TEST_F(InstallerTest, ASingleUserGetsEverythingThatWasBuiltAndAGroup) {
    insertDisk("disk");
    startInstaller();
    screenshot("installer-directory");
    EXPECT_EQ(text(DIRECTORY::Target), "C:\\WINDOWS\\KVWIN");
    press("Return");
    screenshot("installer-thanks");
    expectThanksAndEnd();

    std::map<std::string, std::string> built = Snapshot(FromHostPath(KV_PROGRAM_DIR));
    built.merge(Snapshot(FromHostPath(KV_DATA_DIR)));
    // The installer is built beside the program but does not install itself.
    built.erase("INSTLKV.EXE");
    std::map<std::string, std::string> installed = Snapshot("C:\\WINDOWS\\KVWIN");
    // The sizes are compared before the loop, because installed[name] adds an empty entry for a
    // name that is missing.
    EXPECT_EQ(installed.size(), built.size());
    // Comparing inside EXPECT_TRUE keeps whole files out of a failure's message, which then gives
    // just the name.
    for (const auto& [name, bytes] : built)
        EXPECT_TRUE(installed[name] == bytes) << name;
    EXPECT_THAT(menuItems(),
                UnorderedElementsAre("korvane.desktop", "korvane-help.desktop", "korvane-read-me.desktop"));

    startProgram("C:\\WINDOWS\\KVWIN");
    EXPECT_EQ(caption(), "Korvane for Windows ");
}

// Installs a user's tables on C: and then the server on N:, from the same disk, and logs in once
// as each.
TEST_F(InstallerTest, AServerAndAUserEachStartOnTheirOwnTables) {
    // A host directory stands in for the network drive N:, which the installer then lists between
    // C: and Z:.
    std::filesystem::create_directory(root() / "office");
    WriteProfileString("drives", "N", (root() / "office").string());
    insertDisk("disk-network");

    startInstaller();
    EXPECT_THAT(rows(LAN_DIR::Drives), testing::ElementsAre("[-c-]", "[-n-]", "[-z-]"));
    press("Alt+U");
    EXPECT_FALSE(isEnabled(IDOK));
    // The name would lead out of its directory. It is refused with a box, and the installer stays
    // open for another name.
    fill(LAN_DIR::UserName, "/../x");
    press("Return");
    EXPECT_EQ(dismiss(), "Caution: Unable to create Directory");
    // The leading blank is dropped and the name put in capitals, which gives C:\KVANNA.
    type(" anna");
    screenshot("installer-user");
    press("Return");
    expectThanksAndEnd();
    // A user gets neither the program nor menu entries. Both come with the server installation
    // below.
    EXPECT_FALSE(FileExists("C:\\KVANNA\\KVWIN.EXE"));
    EXPECT_THAT(menuItems(), IsEmpty());

    startInstaller();
    press("Down");
    screenshot("installer-server");
    EXPECT_EQ(text(DIRECTORY::Target), "N:\\KVWIN");
    press("Return");
    expectThanksAndEnd();
    EXPECT_EQ(menuItems().size(), 3);

    // Both sessions start the same program on N:, and the name typed at the start decides which
    // tables are opened. "Anna" finds C:\KVANNA whatever the case of its letters.
    for (const auto& [name, directory] : {std::pair{"SERVER", "N:\\KVWIN"}, {"Anna", "C:\\KVANNA"}}) {
        endSession();
        startProgram("N:\\KVWIN");
        type(name);
        press("Return");
        EXPECT_EQ(caption(), "Korvane for Windows ");
        EXPECT_EQ(UpperCase(DataDirectory), directory);
    }
}

TEST_F(InstallerTest, ARefusedDirectoryStaysUntouchedAndCancelWritesNothing) {
    insertDisk("disk");
    // The file's content differs from any shipped table, so an overwritten file would show at the
    // end.
    ASSERT_TRUE(MakeDirectory("C:\\MINE") && WriteFile("C:\\MINE\\KVPARAM.DFT", "mine"));
    startInstaller();

    // The drive alone is refused while typing, without Return, and OK stays disabled after the
    // box.
    type("a:");
    EXPECT_EQ(dismiss(), "Caution: Invalid Drive");
    EXPECT_FALSE(isEnabled(IDOK));
    // After each refusal the text is selected, and is simply typed over.
    const std::pair<const char*, const char*> cases[] = {
        {"c:\\mi ne", "Caution: Directory Exists, Can't install in this directory"},
        {"q:\\kv", "Caution: Invalid Drive"},
        {"no\\parent", "Caution: Unable to create Directory"},
    };
    // The blank in "c:\mi ne" is dropped, so the first case means C:\MINE, which exists.
    for (const auto& [typed, refusal] : cases) {
        type(typed);
        press("Return");
        EXPECT_EQ(dismiss(), refusal);
    }
    press("Esc");

    EXPECT_FALSE(isRunning());
    EXPECT_THAT(Snapshot("C:\\MINE"), testing::ElementsAre(testing::Pair("KVPARAM.DFT", "mine")));
    // The suggested directory C:\WINDOWS\KVWIN has not been created either.
    EXPECT_THAT(FindDirectories("C:\\WINDOWS"), IsEmpty());
}

TEST_F(InstallerTest, AFailureIsShownAndLeavesNeitherFilesNorGroup) {
    insertDisk("disk");
    startInstaller();
    {
        // The disk fails just inside this block, so the files and windows are examined afterwards
        // on a working one.
        const FailingDisk disk(0, ".HLP.");
        press("Return");
    }
    screenshot("installer-failure");
    EXPECT_THAT(dismiss(), HasSubstr("Caution: Insufficient Disk Space\n\nWINHELP.HLP"));
    // The installer is still open after the failure, while its target directory is gone.
    EXPECT_EQ(caption(), "Korvane Installation");
    EXPECT_FALSE(DirectoryExists("C:\\WINDOWS\\KVWIN"));
    EXPECT_THAT(menuItems(), IsEmpty());
}

TEST_F(InstallerTest, WithoutAMenuTheInstallationStays) {
    insertDisk("disk");
    // A plain file takes the place of the host's data directory, so no "applications" directory
    // can be made below it.
    HostFile(HostDataHome(), HostFile::Mode::Create).write(0, "in the way");
    startInstaller();
    press("Return Return");
    EXPECT_EQ(dismiss(), "Error: Cannot establish DDE link to DDE Server.");
    // Unlike a failed copy, a missing menu undoes nothing: the program is installed and the
    // installer keeps running.
    EXPECT_TRUE(isRunning() && FileExists("C:\\WINDOWS\\KVWIN\\KVWIN.EXE"));
}

TEST_F(InstallerTest, ItEndsOnABadDiskAndBesideAnotherInstaller) {
    insertDisk("disk");
    const auto expectEnd = [&](const char* reason) {
        startInstaller();
        EXPECT_THAT(dismiss(), HasSubstr(reason));
        EXPECT_FALSE(isRunning());
    };
    // The faults pile up from here on, and each new one has to be reported ahead of those before
    // it. This fixes the order of the checks: another instance, then the disk, then the parameter
    // table.
    ASSERT_TRUE(WriteFile("C:\\DISK\\KVPARAM.DFT", "damaged"));
    expectEnd("CODEBASE ERROR: KVPARAM.DFT");
    RemoveFile("C:\\DISK\\KVSOFT.ZIP");
    expectEnd("Error: Installation Disk Missing");
    // The lock is held until the test ends, as a second installer would hold it.
    const InstanceLock other("INSTLKV");
    expectEnd("Error: Application already running ");
}

} // namespace
} // namespace kv::test
