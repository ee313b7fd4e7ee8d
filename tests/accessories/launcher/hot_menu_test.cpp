/*
 * Works the program launcher and its pop-up list from the keyboard and mouse, and compares what is
 * shown with what is saved in the table. A list is prepared with SaveLauncherList before the
 * window opens, or built up in the window itself. The fixture is the reminders' one, so that a
 * test can also see a reminder arrive after a program was started.
 */
#include "accessories/model/launcher_list.h"
#include "platform/system/drives.h"
#include "platform/system/files.h"
#include "resources/launcher.h"
#include "tests/shell/reminders/reminder_fixture.h"

namespace kv::test {
namespace {

using namespace accessories;
using namespace IDD_FILEOPEN;

class HotMenu : public ReminderTest {
protected:
    void openLauncher() {
        start();
        press("Ctrl+Alt+K P");
        ASSERT_EQ(caption(), "Program Launcher");
    }

    // Finds the row by how it begins, then opens it by a double click.
    void enter(std::string_view place) { doubleClickRow(Places, ListFindPrefix((*this)[Places], place)); }
};

TEST_F(HotMenu, AProgramIsFoundListedAndStartedByKeyboard) {
    ASSERT_TRUE(WriteFile("C:\\HELLO.SH", "#!/bin/sh\n: >STARTED\n", true));
    // Due at the time that tickAt sets further down, after the program has run.
    addCall("Ada", "09:30A");
    openLauncher();
    press("Alt+R Home Return Home Return Alt+F Down");
    // The file name without its extension is offered as the description.
    EXPECT_EQ(text(Description), "HELLO");
    press("Return");
    type("Say hello");
    press("Alt+I Ctrl+Alt+K");
    screenshot("launcher");
    // The description was typed in mixed case and is listed in capitals.
    EXPECT_THAT(rows(PopUpList), ElementsAre("SAY HELLO"));
    press("Esc Alt+X");
    // A file in the root is saved with two backslashes after the drive.
    EXPECT_EQ(LoadLauncherList(), (LauncherList{{"C:\\\\HELLO.SH", "SAY HELLO"}}));

    press("Ctrl+Alt+K Down Return");
    waitUntil([] { return FileExists("C:\\STARTED"); });
    EXPECT_EQ(GetCurrentDirectory(), Installation::Directory);
    tickAt(9, 30);
    EXPECT_THAT(clear(), testing::HasSubstr("Ada"));

    RemoveFile("C:\\HELLO.SH");
    press("Ctrl+Alt+K Down Return");
    EXPECT_EQ(dismiss(), "ERROR: Cannot run the application");
}

TEST_F(HotMenu, TheLauncherSaysWhatItCannotTake) {
    // With its directory and extension this path has 85 characters.
    const std::string longName = "C:\\WINDOWS\\" + std::string(70, 'L') + ".BAT";
    ASSERT_TRUE(WriteFile(longName, "") && WriteFile("C:\\WINDOWS\\A.BAT", "") &&
                WriteFile("C:\\WINDOWS\\B.BAT", ""));
    // Nineteen entries leave one place: A.BAT takes it and B.BAT is refused.
    ASSERT_TRUE(SaveLauncherList(LauncherList(19, {"C:\\X.EXE", "X"})));
    openLauncher();
    enter("[..]");
    EXPECT_THAT(rows(Files), ElementsAre());
    press("Alt+T End Alt+F End Alt+I");
    EXPECT_EQ(dismiss(), "Caution: The path of this program is too long");
    press("Home Alt+I Down Alt+I");
    EXPECT_EQ(dismiss(), "Caution: PopRun List Full");

    // The file list still shows the deleted file, so opening it fails.
    RemoveFile("C:\\WINDOWS\\B.BAT");
    doubleClickRow(Files, 1);
    EXPECT_EQ(dismiss(), "File Open: Can't open");
    endSession();
    // The list is saved when the session ends, without a click on Exit.
    EXPECT_EQ(TableRows(PopRunTable, {KPOPRUN::hot_fld_2}).at(0), "A");
}

TEST_F(HotMenu, DeletingIsKeptUntilItCanBeSaved) {
    ASSERT_TRUE(SaveLauncherList({{"C:\\A.EXE", "A"}, {"C:\\B.EXE", "B"}, {"C:\\C.EXE", "C"}}));
    openLauncher();
    clickRow(PopUpList, 1);
    click(Delete);
    // Deleting B moves the selection to the row before it.
    EXPECT_EQ(ListSelectedText((*this)[PopUpList]), "A");
    {
        const FailingDisk disk(0, "KPOPRUN");
        click(Exit);
        EXPECT_THAT(dismiss(), testing::StartsWith("CODEBASE ERROR"));
        // Cancel keeps the launcher open with the deletion still pending, so the second Exit can
        // save it once the disk works again.
        EXPECT_THAT(dismiss(IDCANCEL), testing::HasSubstr("could not be saved"));
    }
    click(Exit);
    EXPECT_THAT(TableRows(PopRunTable, {KPOPRUN::hot_fld_1}), ElementsAre("C:\\A.EXE", "C:\\C.EXE"));

    press("Ctrl+Alt+K P Alt+P Home Alt+D Alt+D");
    EXPECT_FALSE(isEnabled(Delete));
    // Deleting the last entry disables the button, and the focus passes to the file list.
    EXPECT_EQ(focusedId(), Files);
}

} // namespace
} // namespace kv::test
