/*
 * Starts the program over installations in different states and checks whether it logs in, refuses
 * or ends. A test prepares parameters, files and drives before start(), then looks at LoggedIn,
 * isRunning(), DataDirectory or the files. RunState is 1 while the program runs and 0 after an
 * orderly end, so a 1 found at the start tells of an unclean one.
 */
#include "platform/system/drives.h"
#include "platform/system/files.h"
#include "platform/system/process.h"
#include "platform/system/profile.h"
#include "resources/main_window.h"
#include "shell/data/directory.h"
#include "shell/data/parameters.h"
#include "shell/support/text.h"
#include "shell/tools/tools.h"
#include "tests/support/desk/desk.h"

namespace kv::test {
namespace {

using testing::HasSubstr;

class StartUp : public DeskTest {
protected:
    // A failed ASSERT_TRUE leaves just this function, not the test that called it.
    static void set(KVPARAM::Field field, const std::string& text) {
        ASSERT_TRUE(WriteParameters({{field, text}}));
    }

    static void makeUser(const std::string& directory) {
        ASSERT_TRUE(MakeDirectory(directory));
        Restore(directory, Snapshot(Directory));
    }
};

TEST_F(StartUp, ReorganizesOnANewDayAndAfterAnUncleanEndOnly) {
    // The date is cleared to show whether this run writes it. That does not trigger the work: the
    // second run of the day also begins with an empty date and leaves it empty.
    const auto reorganizes = [&] {
        set(KVPARAM::ReorganizationDate, "");
        start();
        EXPECT_EQ(ReadParameterInt(KVPARAM::RunState), 1);
        press("Alt+O X");
        EXPECT_FALSE(isRunning());
        EXPECT_EQ(ReadParameterInt(KVPARAM::RunState), 0);
        return ReadParameterText(KVPARAM::ReorganizationDate) == A4TODAY();
    };
    EXPECT_TRUE(reorganizes());
    EXPECT_FALSE(reorganizes());
    set(KVPARAM::RunState, "1");
    EXPECT_TRUE(reorganizes());
    clock.advance(std::chrono::hours(24));
    EXPECT_TRUE(reorganizes());
}

TEST_F(StartUp, RefusesASecondInstanceButNotTheLockOfADeadOne) {
    const auto before = Snapshot(Directory);
    {
        // Held to the end of the block, so the start after it finds the lock free.
        const InstanceLock first("KVWIN");
        start();
        EXPECT_EQ(dismiss(), "Error: Application already Running ");
        EXPECT_FALSE(isRunning());
        EXPECT_EQ(Snapshot(Directory), before);
    }
    start();
    EXPECT_TRUE(LoggedIn);
}

TEST_F(StartUp, FindsItsSettingsBesideTheProgramAndEndsWithoutThem) {
    SetCurrentDirectory("C:\\");
    start();
    EXPECT_TRUE(LoggedIn);
    EXPECT_EQ(GetCurrentDirectory(), Directory);
    endSession();

    // The garbled file comes first, since the removal needs a file that is still there.
    for (const bool missing : {false, true}) {
        ASSERT_TRUE(missing ? RemoveFile(DataPath("KVPARAM.DFT"))
                            : WriteFile(DataPath("KVPARAM.DFT"), "garbled"));
        start();
        EXPECT_THAT(dismiss(), HasSubstr("CODEBASE ERROR: KVPARAM.DFT"));
        EXPECT_FALSE(isRunning() || LoggedIn);
    }
}

TEST_F(StartUp, ThePasswordIsBlindToCaseAndHasThreeTries) {
    set(KVPARAM::Password, EncodePassword("SECRET"));
    start();
    // The hot menu opens nothing before the login: its key is lost, and the P meant for the menu is typed.
    press("Ctrl+Alt+K P");
    screenshot("logon-hot-key");
    ASSERT_EQ(text(LOGON::Password), "p");
    press("Backspace");
    // A try is judged at its sixth letter, without Return: two fail here and `sec` waits. Esc and
    // Return change nothing, so `ret` below completes the third try.
    type("wrong1wrong2sec");
    screenshot("logon");
    press("Esc Return");
    EXPECT_FALSE(LoggedIn);
    type("ret");
    EXPECT_TRUE(LoggedIn);

    start();
    type("wrong1wrong2wrong3");
    press("Ctrl+Alt+K P");
    EXPECT_EQ(dismiss(), "Caution: Login Aborted");
    EXPECT_FALSE(isRunning() || LoggedIn);
}

TEST_F(StartUp, OnANetworkTheUserNameChoosesTheDirectory) {
    set(KVPARAM::InstallationType, "N");
    for (const char* drive : {"A", "D", "E"}) {
        std::filesystem::create_directory(root() / drive);
        WriteProfileString("drives", drive, (root() / drive).string());
        makeUser(drive + std::string(":\\KVANN"));
    }
    makeUser("C:\\KVX");
    makeUser("C:\\KVX\\Y");

    start();
    EXPECT_FALSE(isEnabled(IDOK));
    // C:\KVX\Y exists and x/. would lead to C:\KVX, so those names are refused for their form, and
    // bob for want of a directory.
    for (const char* name : {"bob", "x\\y", "x/y", "x/."}) {
        type(name);
        press("Return");
        EXPECT_EQ(dismiss(), "Caution: Illegal User") << name;
    }
    type(" ann");
    screenshot("user-directory");
    press("Return");
    // The leading blank is cut off and case does not count. Drive A is passed over although it has
    // the directory, and D comes before E.
    EXPECT_EQ(DataDirectory, "D:\\KVann");

    SetCurrentDirectory(Directory);
    start();
    type("server\n");
    EXPECT_EQ(DataDirectory, Directory);
}

TEST_F(StartUp, ACancelledUserNameTouchesNothingOfTheServer) {
    // RunState 1 would bring on a reorganization, and the file below belongs to another copy. The
    // user name has to be asked for before either is touched.
    ASSERT_TRUE(WriteParameters({{KVPARAM::InstallationType, 'N'}, {KVPARAM::RunState, 1}}));
    ASSERT_TRUE(WriteFile(DataPath("$GLNDAY.DFT"), "another copy's"));
    const auto before = Snapshot(Directory);
    start();
    press("Esc");
    EXPECT_FALSE(isRunning());
    EXPECT_EQ(Snapshot(Directory), before);
}

} // namespace
} // namespace kv::test
