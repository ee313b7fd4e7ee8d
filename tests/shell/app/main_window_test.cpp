/*
 * Runs the main window through its life: tool bar, menus, help, frame, end of session,
 * reorganizing and work beside another copy. A test brings the program up with start() or open(),
 * acts by key, click or posted message, and reads the outcome from globals such as
 * ActiveModuleDialog, from the text that dismiss() gives back for the box it closes, or from the
 * tables on disk. Tests of damage and sharing change those files directly, so the order of file
 * edits, start() and reorganizing matters.
 */
#include "platform/help/help.h"
#include "platform/system/files.h"
#include "platform/system/profile.h"
#include "resources/setup_panel.h"
#include "shell/app/commands.h"
#include "shell/controls/boxes.h"
#include "shell/data/directory.h"
#include "shell/data/parameters.h"
#include "shell/data/writers.h"
#include "shell/support/dates.h"
#include "shell/tools/tools.h"
#include "tests/support/desk/desk.h"

namespace kv::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Shell : public DeskTest {
protected:
    static bool isPressed(MainCommand command) {
        return SendMessage(ToolbarWindow, {WM_BUTTON_QUERY, command}) != 0;
    }

    // A failed write is reported with EXPECT_TRUE because ASSERT_TRUE cannot be used in a function
    // that returns a value. The number comes from the view that wrote, which stands on the new
    // record.
    static RecordNumber addFollowUp(const std::string& title) {
        const TableView items(FollowUpTable);
        EXPECT_TRUE(
            WriteFollowUpRecord({.title = title, .note = "note of " + title}, items, WriteMode::Append));
        return D4RECNO(items);
    }

    static std::vector<std::string> followUps() {
        return TableRows(FollowUpTable, {FOLLOWUP::Fdesc, FOLLOWUP::Fnote});
    }
};

TEST_F(Shell, OneToolIsOpenAtATime) {
    start();
    screenshot("main-window");
    press("S");
    EXPECT_FALSE(ActiveModuleDialog) << "the tool bar has no keys of its own";
    press("Alt+O S");
    const Window panel = ActiveModuleDialog;
    ASSERT_TRUE(panel && isPressed(CMD_SETUP));
    open(CMD_SETUP);
    // Choosing the open tool again keeps its window. A different tool closes it, after which the
    // handle in `panel` tests as false.
    press("Alt+O S Alt+R");
    EXPECT_EQ(ActiveModuleDialog, panel);

    open(CMD_REORGANIZE);
    screenshot("reorganize-question");
    EXPECT_FALSE(panel || isPressed(CMD_SETUP));
    EXPECT_THAT(dismiss(IDCANCEL), HasSubstr("This  procedure will reorganize"));
    EXPECT_FALSE(isPressed(CMD_REORGANIZE));

    press("Alt+H A");
    screenshot("about");
    EXPECT_EQ(text(ABOUTBOX::Product), "Korvane for Windows");
}

TEST_F(Shell, TheToolButtonsStartUnderTheClockAndGrowOnlyOnATallStrip) {
    start();
    const Rect strip = GetWindowRect(ToolbarWindow);
    const Rect client = GetClientRect(MainWindow);
    // One column of the background parts the strip from the work area, and the strip runs out past the edge.
    EXPECT_EQ(strip, (Rect{WorkArea().right() + 1, 0, client.width / 8 + 1, client.height}));
    EXPECT_EQ(pixel(MainWindow, {WorkArea().right(), client.height / 2}), colour::Teal);
    // Guards the numbers below, which hold for buttons 40 high: ten of them from row 23 end at
    // 423.
    ASSERT_LE(strip.height, 30 + 559) << "a strip this tall has grown buttons";
    const Rect first{0, 23, strip.width, 40};
    EXPECT_EQ(GetWindowRect(ToolbarWindow[CMD_ADDRESS_BOOK]), first);
    EXPECT_EQ(GetWindowRect(ToolbarWindow[CMD_REORGANIZE]).bottom(), 23 + 10 * 40);
}

TEST_F(Shell, TheDatePanelShowsTodayInANarrowGreenFont) {
    clock.set({2027, 12, 30, 9, 0, 0});
    start();
    const Window panel = GetChildren(ToolbarWindow).back();
    std::vector<int> inked;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < GetClientRect(panel).width; ++x) {
            const Colour ink = pixel(panel, {x, y});
            if (ink.green > 128 && ink.red < 64 && ink.blue < 64)
                inked.push_back(x);
        }
    }
    // Both iterators are dereferenced below, which an empty vector would not allow. The + 1 there
    // counts both end columns: ink from 10 to 60 is 51 wide.
    ASSERT_FALSE(inked.empty());
    const auto [left, right] = std::minmax_element(inked.begin(), inked.end());
    EXPECT_NEAR(*right - *left + 1, TextWidth({.height = 17, .width = 5}, "Dec 30 2027"), 3);
}

TEST_F(Shell, TheMainWindowFillsTheScreenAndNothingSizesOrMovesIt) {
    start();
    EXPECT_EQ(frameOffer(MainWindow), "caption, system menu, minimize box, close box");
    const Rect screen = GetScreenRect();
    EXPECT_EQ(frameRect(MainWindow), screen);
    moveFrame(MainWindow, {screen.x, screen.y - 100});
    EXPECT_EQ(frameRect(MainWindow), screen) << "the caption stays on the screen";
}

TEST_F(Shell, HelpAndTheFocusComeBackToTheOpenTool) {
    open(CMD_SETUP);
    for (const char* key : {"F1", "Alt+F1"}) {
        press(key);
        EXPECT_TRUE(IsHelpOpen()) << key;
        // The help is closed in each round, so the second key has to open it anew.
        call([] { WinHelp(shell::HelpFile, HELP_QUIT); });
    }
    call([] { SetFocus(ToolbarWindow); });
    PostMessage(MainWindow, {WM_ACTIVATEAPP, 1});
    settle();
    EXPECT_TRUE(IsWithin(GetFocus(), ActiveModuleDialog));

    // Coming back to the program through another of its windows brings the main window back too; the
    // main window itself is still the active one just after its window menu has minimized it.
    minimize(MainWindow);
    ASSERT_TRUE(isMinimized(MainWindow));
    PostMessage(MainWindow, {WM_ACTIVATEAPP, 1});
    settle();
    EXPECT_TRUE(isMinimized(MainWindow));
    call([] { WinHelp(shell::HelpFile, HELP_INDEX); });
    PostMessage(MainWindow, {WM_ACTIVATEAPP, 1});
    settle();
    EXPECT_FALSE(isMinimized(MainWindow));
}

TEST_F(Shell, ComingBackToTheProgramLeavesTheHelpAndAModalDialogInFront) {
    open(CMD_SETUP);
    press("F1");
    const std::string help = activeTitle();
    EXPECT_NE(help, caption()) << "the help comes to the front";
    // As when the user comes back from another program by clicking the help.
    PostMessage(MainWindow, {WM_ACTIVATEAPP, 1});
    settle();
    EXPECT_EQ(activeTitle(), help);
    EXPECT_TRUE(IsWithin(GetFocus(), ActiveModuleDialog));
    call([] { WinHelp(shell::HelpFile, HELP_QUIT); });

    call([] { ConfirmDelete(ActiveModuleDialog); });
    const Window box = top();
    PostMessage(MainWindow, {WM_ACTIVATEAPP, 1});
    settle();
    EXPECT_EQ(activeTitle(), GetWindowText(box));
    EXPECT_TRUE(IsWithin(GetFocus(), box));
    dismiss(IDCANCEL);
}

TEST_F(Shell, TheEndOfTheSessionUnwindsDialogsAndThenClosesTheTool) {
    start();
    std::vector<std::string> steps;
    CreateToolDialog(CMD_SETUP, {}, [&](Window, const Message& message) {
        if (message.id == WM_COMMAND && message.command() == CMD_CLOSE_MODULE)
            steps.emplace_back("tool closed");
        return false;
    });
    call([&] { steps.emplace_back(ConfirmDelete(ActiveModuleDialog) ? "confirmed" : "cancelled"); });
    // Ending the session makes the open question return false, so its caller finishes before the
    // tool beneath it goes. RunState 0 marks an orderly end.
    endSession();
    EXPECT_THAT(steps, ElementsAre("cancelled", "tool closed"));
    EXPECT_EQ(ReadParameterInt(KVPARAM::RunState), 0);
}

TEST_F(Shell, TheLetterWriterStartsItsCommandWithoutAShell) {
    // The quotes make A LETTER one argument and $HOME stays as written, so touch creates two files
    // with those names, where a shell would have put in the home directory. The command runs on
    // its own, hence the wait.
    ASSERT_TRUE(WriteParameters({{KVPARAM::LetterWriter, "touch \"A LETTER\" $HOME"}}));
    open(CMD_LETTER_WRITER);
    waitUntil([] { return FileExists(DataPath("A LETTER")) && FileExists(DataPath("$HOME")); });

    ASSERT_TRUE(WriteParameters({{KVPARAM::LetterWriter, "no-such-word-processor"}}));
    open(CMD_LETTER_WRITER);
    EXPECT_EQ(dismiss(), "Error: Cannot Launch this Application");
    EXPECT_FALSE(isPressed(CMD_LETTER_WRITER));
}

TEST_F(Shell, FollowsAChangeOfTheDateOrder) {
    start();
    // Written while the program runs. The test sends no message, so the program has to notice the
    // change by itself.
    WriteProfileString("intl", "iDate", "1");
    waitUntil([] { return DatePicture == "DD.MM.YY"; });
}

TEST_F(Shell, ReorganizingPacksAndCuresADamagedIndex) {
    start();
    ASSERT_TRUE(DeleteRecord(TableView(FollowUpTable), addFollowUp("B")));
    addFollowUp("C");
    addFollowUp("A");
    ASSERT_TRUE(WriteFile(DataPath("FOLLOWUP.DXT"), "garbled"));

    open(CMD_REORGANIZE);
    dismiss();
    // A comes first although it was added last, as the rebuilt index gives the order. The deleted
    // B is gone, which leaves two records.
    EXPECT_THAT(followUps(), ElementsAre("A|note of A", "C|note of C"));
    EXPECT_EQ(D4RECCOUNT(TableView(FollowUpTable)), 2);
    // One header block of 512 bytes and one block for each of the two notes; B's note would make
    // it four.
    EXPECT_EQ(ReadFile(DataPath("FOLLOWUP.DBT")).value_or("").size(), 3 * 512U);
    EXPECT_EQ(D4RECCOUNT(TableView(AppointTable)), 1) << "an empty table keeps its placeholder";
}

TEST_F(Shell, ATableThatCannotBeReorganizedStaysAsItWas) {
    start();
    addFollowUp("A");
    std::string memos = ReadFile(DataPath("FOLLOWUP.DBT")).value_or("");
    // The byte 0x1A ends a note in a DBT file, so without it the text has no end.
    std::replace(memos.begin(), memos.end(), '\x1A', 'x');
    ASSERT_TRUE(WriteFile(DataPath("FOLLOWUP.DBT"), memos) && WriteFile(DataPath("TODON.DFT"), "") &&
                RemoveFile(DataPath("KLABEL.DFT")));
    // Taken after the damage, so it is the damaged state that has to survive byte for byte.
    const auto before = Snapshot(Directory);

    open(CMD_REORGANIZE);
    dismiss();
    screenshot("reorganizing");
    // The question was accepted by the first dismiss(). The messages then come in this order,
    // since one bad table does not keep the next from being tried.
    EXPECT_THAT(dismiss(), HasSubstr("FOLLOWUP.DBT is damaged"));
    EXPECT_THAT(dismiss(), HasSubstr("TODON.DFT is damaged"));
    EXPECT_EQ(dismiss(), "Error: Cannot Open Database File TODON");
    EXPECT_EQ(dismiss(), "Error: KLABEL.DFT   File(s) not Found");
    const auto after = Snapshot(Directory);
    for (const char* name :
         {"FOLLOWUP.DFT", "FOLLOWUP.DBT", "FOLLOWUP.DXT", "TODON.DFT", "TODON.DBT", "TODON.DXT"})
        EXPECT_EQ(after.at(name), before.at(name)) << name;
}

TEST_F(Shell, WaitsForAnotherCopysLockWithoutFreezingAndLosesNoWrite) {
    open(CMD_SETUP);
    press("T Down");
    // A second engine on the same directory plays the other copy. Its assignment below holds the
    // record locked, and the value is in the file once the table is closed.
    EngineSettings otherCopy{.autoOpen = false, .directory = Directory};
    const OwnedTable theirs = D4OPEN(otherCopy, "KVPARAM");
    D4TOP(theirs);
    F4ASSIGN(theirs[KVPARAM::AreaCode], "555");

    // Return starts the save, which now has to wait. The new colour and the next command arrive
    // during that wait: the red pixel shows that painting continues, and the question about
    // reorganizing can be cancelled once the save is through.
    press("Return");
    SetWindowColours(ActiveModuleDialog, colour::Black, colour::Red);
    open(CMD_REORGANIZE);
    advance(std::chrono::seconds(5));
    EXPECT_EQ(caption(), "Please Wait");
    EXPECT_EQ(text(KVMSG::Text), "Another user is changing this entry of KVPARAM.");
    EXPECT_EQ(pixel(ActiveModuleDialog, {5, 100}), colour::Red) << "painting goes on";

    D4CLOSE(theirs);
    advance(std::chrono::seconds(1));
    dismiss(IDCANCEL);
    // 60 comes from the save that waited and 555 from the other copy, so the save did not put back
    // the area code it had read earlier.
    EXPECT_THAT(TableRows(ParameterTable, {KVPARAM::SlotLength, KVPARAM::AreaCode}), ElementsAre("60|555"));
}

TEST_F(Shell, DoesNotRenumberRecordsThatAnotherCopyRemembers) {
    const RecordNumber record = addFollowUp("A");
    EngineSettings otherCopy{.directory = Directory};
    const OwnedTable theirs = D4OPEN(otherCopy, "FOLLOWUP");
    D4GO(theirs, record);
    // The locks are given up, but the other copy still has the table open and remembers `record`.
    // If start() packed the table now, that number could stand for another record and the note
    // would go astray.
    D4RELEASE_RECORDS(otherCopy);

    start();
    EXPECT_FALSE(ReorganizePending);
    EXPECT_TRUE(StoreNote(theirs, record, FOLLOWUP::Fnote, "theirs"));
    D4CLOSE(theirs);
    EXPECT_THAT(followUps(), ElementsAre("A|theirs"));
}

} // namespace
} // namespace kv::test
