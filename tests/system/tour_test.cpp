// Visits every window by keyboard alone, filled with sample data, in both date orders and on both clocks.
#include "platform/system/profile.h"
#include "platform/window/internal/node.h"
#include "resources/reminders.h"
#include "shell/tools/tools.h"
#include "tests/support/desk/desk.h"
#include "tests/support/desk/layout_check.h"
#include "tests/support/desk/printouts.h"
#include "tests/support/desk/sample_data.h"

namespace kv::test {
namespace {

// Brings up each window in a table of key sequences, takes a screenshot, checks the layout, and
// makes sure that Tab gets to every tab stop. The fixture writes the date and clock settings and
// the sample data before the test body runs, so each start finds them. After the table come
// windows that only time brings up: reminders, reached by advancing the clock, and the birthday
// list, reached by starting on another date. Failed checks do not stop the run, so one pass
// reports on every window.
struct Stop {
    const char* name;
    const char* keys;
    /// How the caption of the window on top begins.
    const char* caption = "Korvane for Windows";
};

// Each sequence sets out from a fresh start, so a row spells out the whole way and does not depend
// on the row before it. Many also count on the sample data: phone-dial-typed goes two rows down to
// reach Dunn. Rows without a caption stay in the main window, and an empty caption matches any
// title.
const std::vector<Stop> Stops = {
    {"address-book", "Alt+O A"},
    {"card-new", "Alt+O A Alt+I"},
    {"card-selection", "Alt+O A S Space Down Down Space"},
    {"card-search", "Alt+O A E", "Search Address Book"},
    {"card-files", "Alt+O A Alt+F", "Address Book Directory"},
    {"card-dial", "Alt+O A P", "Abbott"},
    {"card-export", "Alt+O A S Space Alt+X", "Address Book Export"},
    {"card-formats", "Alt+O A S Space Alt+R", "Print   Formats"},
    {"card-labels", "Alt+O A S Space Alt+R Alt+M Return Alt+N", "Mailing Label Options"},
    {"calendar", "Alt+O T"},
    {"calendar-holiday", "Alt+O T Alt+A", "Holiday Description"},
    {"calendar-search", "Alt+O T Alt+E A", "Search Appointment"},
    {"calendar-hits", "Alt+O T Alt+E A Return", "Appointments Found"},
    {"diary", "Alt+O T Return Down Down Down"},
    {"diary-appointment", "Alt+O T Return Down Down Down Return", "Appointment for"},
    {"diary-reschedule", "Alt+O T Return Down Down Down Alt+S", "Reschedule"},
    {"diary-to-do", "Alt+O T Return Alt+T", "To Do Items"},
    {"diary-follow-up", "Alt+O T Return Alt+F", "Follow_up Items"},
    {"diary-print", "Alt+O T Return Alt+R Alt+A", "Appointment Printing"},
    {"day-view", "Alt+V"},
    {"week-view", "Alt+O T Alt+W"},
    {"to-do", "Alt+O D"},
    {"to-do-later", "Alt+O D F3"},
    {"to-do-task", "Alt+O D Return", "Things To-Do"},
    {"to-do-statuses", "Alt+O D Return Alt+S Home Space", "Status For Tasks"},
    {"to-do-sort", "Alt+O D Alt+R", "Sort On"},
    {"to-do-select", "Alt+O D Alt+S", "Select On"},
    {"printer-setup", "Alt+O D Alt+P", ""},
    {"printer-settings", "Alt+O D Alt+P Alt+S", "PDF File"},
    {"follow-up", "Alt+O F"},
    {"follow-up-item", "Alt+O F Return", "Follow-Up"},
    {"follow-up-note", "Alt+O F Alt+N", "Ann Bell"},
    {"follow-up-search", "Alt+O F Alt+R", "Search Note"},
    {"phone-list", "Alt+O P"},
    {"phone-call", "Alt+O P Return", "Phone Call Details"},
    {"phone-reasons", "Alt+O P Return Alt+R Tab Home Space", "Reason for Calling"},
    {"phone-directory", "Alt+O P Alt+L", "Phone Directory"},
    {"phone-dial-card", "Alt+O P Alt+E", "Abbott"},
    {"phone-dial-typed", "Alt+O P Down Down Alt+E", "Dunn"},
    {"phone-formats", "Alt+O P Alt+P", "Phone List Formats"},
    {"dialer", "Alt+O P Alt+A 5 5 5", ""},
    {"dialer-numbers", "Alt+O P Alt+A M", "Phone Number List"},
    {"dialer-code", "Alt+O P Alt+A G Alt+I", "Long Distance Dialing Codes"},
    {"world-time", "Alt+O W"},
    {"world-time-set", "Alt+O W Alt+S", "Time Settings"},
    {"calculator", "Alt+O U 1 2 3"},
    {"converter-length", "Alt+O U Alt+L"},
    {"converter-currency", "Alt+O U Alt+N"},
    {"converter-new-pair", "Alt+O U Alt+N Alt+I", "New Currency Conversion"},
    {"launcher", "Ctrl+Alt+K P", "Program Launcher"},
    {"setup", "Alt+O S"},
    {"setup-time-planner", "Alt+O S T", "Set Time Planner"},
    {"setup-holidays", "Alt+O S E", "Set Holidays/Events"},
    {"setup-password", "Alt+O S S", "Set Password"},
    {"setup-parameters", "Alt+O S P", "Set Parameters"},
    {"setup-dialer", "Alt+O S D", "Set  Dialer"},
    {"reorganize", "Alt+O R", "Caution"},
    {"about", "Alt+H A", "About Korvane"},
};

/// The parameter is WIN.INI's value for both the date order and the clock.
class Tour : public DeskTest, public testing::WithParamInterface<int> {
protected:
    // One parameter sets both values, so the suite covers 0 with 0 and 1 with 1, but not the mixed
    // pairs.
    Tour() {
        WriteProfileString("intl", "iDate", std::to_string(GetParam()));
        WriteProfileString("intl", "iTime", std::to_string(GetParam()));
        AddSampleData();
    }

    // Safe to call for whatever is on top, but it moves the focus, so the steps that follow it use
    // Alt keys rather than rely on where the focus was.
    void inspect(const std::string& name) {
        SCOPED_TRACE(name);
        screenshot(name + (GetParam() == 0 ? "" : "-intl"));
        EXPECT_THAT(LayoutFaults(top()), testing::IsEmpty());

        // With the main window on top, the controls to visit belong to the dialog of the active
        // tool.
        const Window dialog = top() == MainWindow ? ActiveModuleDialog : top();
        std::vector<Window> unvisited = window::ControlsInOrder(dialog);
        // Each pass first strikes out the control that has the focus, or holds the focused window,
        // and those that are no tab stops, and then presses Tab. Five controls get six passes: the
        // starting focus and the places after one to five Tabs. The count is fixed beforehand, so
        // a Tab that gets stuck ends the loop with controls left over.
        for (std::size_t left = unvisited.size() + 1; left > 0; --left, press("Tab"))
            std::erase_if(unvisited, [](Window control) {
                return IsWithin(GetFocus(), control) || !window::IsTabStop(control);
            });
        for (const Window control : unvisited)
            ADD_FAILURE() << "Tab does not reach control " << GetControlId(control);
    }

    PrinterTray tray;
};

TEST_P(Tour, EveryWindowIsLaidOutAndCanBeWorkedByKeyboard) {
    for (const Stop& stop : Stops) {
        start();
        press(stop.keys);
        // The name is added here because inspect() sets its trace only afterwards.
        EXPECT_THAT(caption(), testing::StartsWith(stop.caption)) << stop.name;
        inspect(stop.name);
    }

    start();
    // The clock jumps first, and the two seconds after it let a tick notice what has come due.
    advance(std::chrono::minutes(60));
    advance(std::chrono::seconds(2));
    inspect("reminder-call");
    press("Alt+H");
    inspect("reminder-hold");
    press("Alt+C Return");
    // The call held to five minutes on comes at the next tick, however late, and the appointment after it.
    advance(std::chrono::minutes(27));
    advance(std::chrono::seconds(2));
    // After 27 minutes the call held for five is long overdue and the appointment is due as well.
    // The call has to come first, and the appointment only once the call has been dealt with.
    EXPECT_EQ(text(REMINDER::Subject), "Abbott, Miriam");
    press("Alt+L");
    advance(std::chrono::seconds(2));
    EXPECT_EQ(text(REMINDER::Subject), "Harbor Lane site survey");
    inspect("reminder-appointment");

    // The session ends before the date changes, so that the list comes from starting on the new
    // day. No key is pressed for it.
    endSession();
    clock.set({2027, 4, 17, 9, 0, 0});
    start();
    EXPECT_EQ(caption(), "Birthday & Anniversary List");
    inspect("birthdays");
}

// A third value would need a suffix of its own in inspect(), which gives every value but 0 the
// same screenshot names.
INSTANTIATE_TEST_SUITE_P(DatesAndTimes, Tour, testing::Values(0, 1));

} // namespace
} // namespace kv::test
