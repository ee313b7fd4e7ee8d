/*
 * Runs the installation step by step without a window, on small disks made of a zip archive and a
 * few loose files. Each test changes the members or the disk, calls install() and looks at the
 * files on C:. A failure has to remove everything, the target directory included, so that the next
 * attempt finds the drive as it was.
 */
#include "installer/model/installation.h"
#include "installer/model/target.h"
#include "platform/system/drives.h"
#include "platform/system/files.h"
#include "tests/platform/unzip/zip_builder.h"
#include "tests/support/machine.h"

#include <gmock/gmock.h>

namespace kv::installer {
namespace {

using test::ZipEntry;
using testing::ElementsAre;
using testing::HasSubstr;

class InstallationTest : public testing::Test {
protected:
    // STRAY.TXT is a member that no installation below takes over, and the lower case of
    // readme.txt shows that names are put in capitals.
    InstallationTest() {
        EXPECT_TRUE(MakeDirectory("C:\\DISK"));
        for (const char* name : {"%CARD$.DFT", "readme.txt", "TODON.DFT", "KLABEL.DFT", "KVPARAM.DFT",
                                 "KVWIN.EXE", "HOT.DLL", "BWCC.DLL", "STRAY.TXT"})
            members.push_back({name, "packed"});
        makeDisk(members);
    }

    // KVPARAM.DFT is both a loose file and a member, with different bytes, so a test can tell
    // which of the two was installed.
    static void makeDisk(const std::vector<ZipEntry>& entries) {
        test::Restore(
            "C:\\DISK",
            {{"KVPARAM.DFT", "copied"}, {"M4DLLCLI.DLL", "copied"}, {"KVSOFT.ZIP", BuildZip(entries)}});
    }

    /// The failure's text, or none.
    std::string install(bool fullInstall = true) {
        // An existing directory is refused as a target, so this also fails if an earlier attempt
        // left C:\KV behind.
        EXPECT_EQ(CreateTargetDirectory("C:\\KV"), std::nullopt);
        Installation installation("C:\\DISK", "C:\\KV", fullInstall);
        // Progress is recorded after each step that succeeds. A failure ends the loop at once, and
        // its step leaves no entry.
        while (!installation.isComplete()) {
            if (const std::optional<InstallFailure> failure = installation.runStep())
                return failure->text;
            shown.push_back(installation.progress());
        }
        return "";
    }

    // Looking at the root of C: also catches a file that was unpacked outside the target.
    static void expectNothingInstalled() {
        EXPECT_THAT(HostDirectoryNames(ToHostPath("C:\\")), testing::UnorderedElementsAre("DISK", "WINDOWS"));
    }

    test::Machine machine;
    std::vector<ZipEntry> members;
    std::vector<Progress> shown;
};

TEST_F(InstallationTest, AFullInstallationHasTablesAndProgram) {
    ASSERT_EQ(install(), "");

    EXPECT_THAT(FindFiles("C:\\KV\\*"),
                ElementsAre("%CARD$.DFT", "BWCC.DLL", "HOT.DLL", "KLABEL.DFT", "KVPARAM.DFT", "KVWIN.EXE",
                            "M4DLLCLI.DLL", "README.TXT", "TODON.DFT"));
    EXPECT_EQ(ReadFile("C:\\KV\\KVPARAM.DFT"), "copied") << "a member never replaces a file";
    EXPECT_EQ(HostPermissions(ToHostPath("C:\\KV\\KVWIN.EXE")), std::filesystem::perms(0755));

    std::vector<int> percents;
    for (const Progress& progress : shown)
        percents.push_back(progress.percent);
    // Eight steps of 10 percent reach 80, and four of 5 percent load the program. shown[8] is
    // therefore the first of the program's steps.
    EXPECT_THAT(percents, ElementsAre(10, 20, 30, 40, 50, 60, 70, 80, 85, 90, 95, 100));
    EXPECT_EQ(shown.front().status, "Loading : Time Planner");
    EXPECT_EQ(shown[8].status, "Loading Program : ");
    EXPECT_EQ(shown.back().modules, Modules.size());
}

TEST_F(InstallationTest, AUserModuleHasOnlyTables) {
    // The loose library belongs to the program, so an installation of tables does not miss it.
    RemoveFile("C:\\DISK\\M4DLLCLI.DLL");
    ASSERT_EQ(install(false), "");

    EXPECT_THAT(FindFiles("C:\\KV\\*"),
                ElementsAre("%CARD$.DFT", "KLABEL.DFT", "KVPARAM.DFT", "README.TXT", "TODON.DFT"));
    EXPECT_EQ(shown.back().status, "Loading : Set-Up");
}

TEST_F(InstallationTest, ABadMemberIsNamedAndUndoesEverything) {
    // The first four have ordinary names and are refused for their content, flags or mode. The
    // other four are refused for their names: from C:\KV, "A/../../OUT.TXT" would climb to
    // C:\OUT.TXT.
    const std::vector<ZipEntry> cases = {
        {.name = "KVHELP.HLP", .bytes = "right", .packed = "wrong"},
        {"WRLDTIME.DFT", "deflated", 8},
        {.name = "CONVERT.DFT", .bytes = "twelve bytes and more", .flags = ZipEntry::Encrypted},
        {.name = "APPOINT.DFT", .bytes = "/etc/passwd", .mode = ZipEntry::Link},
        {"A/../../OUT.TXT", "text"},
        {"A\\..\\..\\OUT.TXT", "text"},
        {"C:\\OUT.TXT", "text"},
        {"/OUT.TXT", "text"},
    };
    for (const ZipEntry& bad : cases) {
        // Each round starts from the good members, so the failure can come from the added one
        // alone.
        std::vector<ZipEntry> entries = members;
        entries.push_back(bad);
        makeDisk(entries);
        EXPECT_THAT(install(), HasSubstr(bad.name));
        expectNothingInstalled();
    }
}

TEST_F(InstallationTest, AnIncompleteDiskIsNoSuccess) {
    RemoveFile("C:\\DISK\\M4DLLCLI.DLL");
    EXPECT_THAT(install(), HasSubstr("M4DLLCLI.DLL"));

    std::erase_if(members, [](const ZipEntry& member) { return member.name == "HOT.DLL"; });
    // Making the disk again also puts the library removed above back, which leaves HOT.DLL as the
    // one thing missing.
    makeDisk(members);
    EXPECT_THAT(install(), HasSubstr("HOT.DLL"));

    // A zip archive has its directory at the end, so the first 100 bytes are no readable archive,
    // even for the tables alone.
    ASSERT_TRUE(WriteFile("C:\\DISK\\KVSOFT.ZIP", BuildZip(members).substr(0, 100)));
    EXPECT_THAT(install(false), HasSubstr("KVSOFT.ZIP"));
    expectNothingInstalled();
}

TEST_F(InstallationTest, AfterAFullDiskAtAnyPointItCanBeTriedAgain) {
    int attempt = 0;
    // Each attempt lets one more file operation succeed than the last. With 2, two operations pass
    // and the third and later ones fail, since the counter stays at zero or below. Removals
    // neither fail nor count.
    for (;; ++attempt) {
        // A full disk still lets files be removed.
        SetFileFaultHook([left = attempt](FileOperation operation, const HostPath&) mutable {
            return operation != FileOperation::Remove && left-- <= 0 ? ENOSPC : 0;
        });
        const std::string failure = install();
        // The hook is taken away before the checks, which would otherwise work on the full disk
        // too.
        SetFileFaultHook(nullptr);
        if (failure.empty())
            break;
        ASSERT_THAT(failure, testing::ContainsRegex("^Insufficient Disk Space\n\n[^ ]+\\.... cannot"));
        expectNothingInstalled();
    }
    // Nine files are installed, so fewer than ten failing attempts would mean that some operation
    // escaped the hook.
    EXPECT_GT(attempt, 9);
    EXPECT_EQ(FindFiles("C:\\KV\\*").size(), 9);
}

} // namespace
} // namespace kv::installer
