// A new user's first day, on the built programs with real keys and clicks.
#include "platform/system/charset.h"
#include "platform/system/drives.h"
#include "platform/system/files.h"
#include "platform/system/profile.h"
#include "shell/data/directory.h"
#include "shell/data/parameters.h"
#include "tests/support/display/display.h"
#include "tests/support/installation.h"
#include "tests/support/scripted_modem.h"

#include <gmock/gmock.h>

#include <csignal>
#include <ctime>

namespace kv::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Installs the program from its disk, works through one day in it by keys and clicks, kills it,
// and checks what is left in the tables and files. The helpers wait for a window by its title
// before they send input, and answer() and enter() do nothing once the test has failed. Helpers
// that assert return early only from themselves, so the test wraps them in ASSERT_NO_FATAL_FAILURE
// to stop there too. The steps build on one another: installing sets the data directory that
// starting and the table checks use, and each later step expects the program to be running.
constexpr std::string_view MainTitle = "Korvane for Windows ";

/// Gives the programs a time zone in which it is now 10:01, well inside a working day.
void MakeItMidMorning() {
    // A POSIX zone with a minus sign lies ahead of UTC, so local time is UTC plus the offset. At
    // 14:00:00 UTC the sum is 36060 - 50400 + 86400 = 72060 seconds, which gives DESK-20:01:00 and
    // a local time of 10:01. Adding Day keeps the value from going negative later in the UTC day.
    constexpr int Day = 24 * 3600;
    const int ahead = (10 * 3600 + 60 - std::time(nullptr) % Day + Day) % Day;
    setenv("TZ", Format("DESK-%d:%02d:%02d", ahead / 3600, ahead / 60 % 60, ahead % 60).c_str(), 1);
}

class Journey : public testing::Test, protected Machine {
protected:
    void install() {
        const HostPath disk = HostPath(KV_PROGRAM_DIR).parent_path() / "disk";
        ChildProcess installer({disk / "INSTLKV.EXE"}, disk);
        answer("Program Directory", "Return");
        answer("Thank You!", "Return");
        ASSERT_EQ(installer.wait(), 0);
        // Only now does this process look where the installer has put the program; start() finds
        // KVWIN.EXE through DataPath.
        SetDataDirectory(Installation::Directory);
    }

    void start() {
        korvane.emplace(std::vector<std::string>{ToHostPath(DataPath("KVWIN.EXE"))}, root());
        ASSERT_TRUE(Eventually([] { return !ReadParameterText(KVPARAM::ReorganizationDate).empty(); }));
    }

    /// Waits for a window, and presses keys in it.
    void answer(std::string_view title, std::string_view keys) const {
        if (!HasFailure() && display.shows(title))
            display.press(keys);
    }

    /// Waits for a window, types into it, and presses keys.
    void enter(std::string_view title, std::string_view text, std::string_view keys) const {
        if (!HasFailure() && display.shows(title)) {
            display.type(text);
            display.press(keys);
        }
    }

    // The buttons are 57 apart, starting at 76: index 2 is clicked at 190 and index 4 at 304.
    void clickToolButton(int index) const {
        if (!HasFailure() && display.shows(MainTitle))
            display.click(-60, 76 + 57 * index);
    }

    void addCardTaskAndFollowUp() const {
        clickToolButton(0);
        answer(MainTitle, "alt+i");
        // The three tabs carry the typing from the name to the company, the two fields compared at
        // the end.
        enter(MainTitle, "Ann Bell\t\t\tBell & Sons", "Return");
        clickToolButton(2);
        answer(MainTitle, "alt+i");
        enter("Things To-Do", "Send the estimate", "Return");
        clickToolButton(4);
        answer(MainTitle, "alt+i");
        enter("Follow-Up", "Roof repair\tAsk about slates", "ctrl+Return");
    }

    void addAndDialCall() {
        answer(MainTitle, "alt+o s d");
        answer("Set  Dialer", "Return");
        answer(MainTitle, "alt+o p alt+i");
        enter("Phone Call Details", "Carl Dunn\t555-0100", "Return");
        answer(MainTitle, "alt+e");
        answer("Carl Dunn", "alt+d");
        // The hyphen of 555-0100 is not sent. The modem must hear both the tone dialling and the
        // hang-up, +++ and ATH, before the window is closed.
        ASSERT_TRUE(modem.waitToHear("ATDT5550100\r+++ATH\r"));
        answer("Carl Dunn", "Escape");
    }

    void addAppointmentAndClearItsReminder() const {
        answer(MainTitle, "alt+o t Return Return");
        enter("Appointment for", "Site meeting", "Return");
        // The appointment is stored for 10:00 and the clock started at 10:01, so its reminder is
        // already due.
        ASSERT_TRUE(display.shows("Korvane Appointment Reminder"));
        display.click(287, -30);
    }

    void printDaySheet() const {
        answer(MainTitle, "alt+r");
        answer("Appointment Printing", "Return");
        answer("korvane", "Return");
        ASSERT_TRUE(Eventually([] { return !FindFiles("C:\\*.PDF").empty(); }));
        answer("Appointment Printing", "Escape");
    }

    void exportCard() const {
        answer(MainTitle, "alt+o a s space alt+x");
        enter("Address Book Export", "bell", "alt+f Down Return");
        ASSERT_TRUE(Eventually([] { return FileExists(DataPath("BELL.SDF")); }));
    }

    // FindFiles yields bare names, so the drive is put in front. If the conversion leaves no text
    // file, the result is empty and the caller's match fails.
    std::string printedText() const {
        EXPECT_EQ(ChildProcess({"pdftotext", ToHostPath("C:\\" + FindFiles("C:\\*.PDF").at(0)),
                                ToHostPath("C:\\SHEET.TXT")})
                      .wait(),
                  0);
        return ReadFile("C:\\SHEET.TXT").value_or("");
    }

    Display display;
    ScriptedModem modem;
    // Empty until start(), which fills it anew for each run. Declared last, it is destroyed before
    // the modem and the display.
    std::optional<ChildProcess> korvane;
};

TEST_F(Journey, EverythingEnteredOnTheFirstDayIsThereAfterAKill) {
    // The zone and the printer settings come before the first child process, since a child takes
    // over the environment as it is when it starts.
    MakeItMidMorning();
    WriteProfileString("PDF File", "folder", "C:\\");
    WriteProfileString("windows", "device", "PDF File,PDF,FILE:");
    ASSERT_NO_FATAL_FAILURE(install());
    ASSERT_NO_FATAL_FAILURE(start());
    addCardTaskAndFollowUp();
    ASSERT_NO_FATAL_FAILURE(addAndDialCall());
    ASSERT_NO_FATAL_FAILURE(addAppointmentAndClearItsReminder());
    ASSERT_NO_FATAL_FAILURE(printDaySheet());
    ASSERT_NO_FATAL_FAILURE(exportCard());

    // SIGKILL cannot be caught, so nothing can be saved on the way out: what is found later was on
    // disk by then or was recovered by the next start.
    EXPECT_EQ(korvane->end(SIGKILL), -SIGKILL);
    // The first run has left a date here, and with it the wait in start() would be over at once.
    ASSERT_TRUE(WriteParameters({{KVPARAM::ReorganizationDate, ""}}));
    ASSERT_NO_FATAL_FAILURE(start());
    answer(MainTitle, "alt+o x");
    EXPECT_EQ(korvane->wait(), 0);

    // ElementsAre wants exactly this one row, so an entry that is lost and one that is stored
    // twice both fail.
    EXPECT_THAT(TableRows(CardTable("CARD"), {CARD::Name, CARD::Co_Name}),
                ElementsAre("Ann Bell|Bell & Sons"));
    EXPECT_THAT(TableRows(ToDoTable(ToDoList::Now), {TODO::thead}), ElementsAre("Send the estimate"));
    EXPECT_THAT(TableRows(FollowUpTable, {FOLLOWUP::Fdesc, FOLLOWUP::Fnote}),
                ElementsAre("Roof repair|Ask about slates"));
    EXPECT_THAT(TableRows(PhoneListTable, {PHONLIST::Tstr, PHONLIST::Tflg}), ElementsAre("Carl Dunn|O"));
    EXPECT_THAT(TableRows(AppointTable, {APPOINT::App_Time, APPOINT::App_Desc}),
                ElementsAre("10:00A|Site meeting"));
    EXPECT_THAT(TableRows(ReminderDayTable, {APPDAY::App_Flg}), ElementsAre("O"));
    EXPECT_THAT(ReadFile(DataPath("BELL.SDF")).value_or(""), HasSubstr(R"("Ann Bell","","Bell & Sons")"));
    EXPECT_THAT(printedText(),
                AllOf(HasSubstr("Site meeting"), HasSubstr("Send the estimate"), HasSubstr("Roof repair")));
}

} // namespace
} // namespace kv::test
