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

struct Stop {
    const char* name;
    const char* keys;
    /// How the caption of the window on top begins.
    const char* caption = "Korvane for Windows";
};

const std::vector<Stop> Stops = {
    {"address-book", "A"},
    {"card-new", "A Alt+I"},
    {"card-selection", "A S Space Down Down Space"},
    {"card-search", "A E", "Search Address Book"},
    {"card-files", "A Alt+F", "Address Book Directory"},
    {"card-dial", "A P", "Abbott"},
    {"card-export", "A S Space Alt+X", "Address Book Export"},
    {"card-formats", "A S Space Alt+R", "Print   Formats"},
    {"card-labels", "A S Space Alt+R Alt+M Return Alt+N", "Mailing Label Options"},
    {"calendar", "T"},
    {"calendar-holiday", "T Alt+A", "Holiday Description"},
    {"calendar-search", "T Alt+E A", "Search Appointment"},
    {"calendar-hits", "T Alt+E A Return", "Appointments Found"},
    {"diary", "T Return Down Down Down"},
    {"diary-appointment", "T Return Down Down Down Return", "Appointment for"},
    {"diary-reschedule", "T Return Down Down Down Alt+S", "Reschedule"},
    {"diary-to-do", "T Return Alt+T", "To Do Items"},
    {"diary-follow-up", "T Return Alt+F", "Follow_up Items"},
    {"diary-print", "T Return Alt+R Alt+A", "Appointment Printing"},
    {"day-view", "Alt+V"},
    {"week-view", "T Alt+W"},
    {"to-do", "D"},
    {"to-do-later", "D F3"},
    {"to-do-task", "D Return", "Things To-Do"},
    {"to-do-statuses", "D Return Alt+S Home Space", "Status For Tasks"},
    {"to-do-sort", "D Alt+R", "Sort On"},
    {"to-do-select", "D Alt+S", "Select On"},
    {"printer-setup", "D Alt+P", ""},
    {"printer-settings", "D Alt+P Alt+S", "PDF File"},
    {"follow-up", "F"},
    {"follow-up-item", "F Return", "Follow-Up"},
    {"follow-up-note", "F Alt+N", "Ann Bell"},
    {"follow-up-search", "F Alt+R", "Search Note"},
    {"phone-list", "P"},
    {"phone-call", "P Return", "Phone Call Details"},
    {"phone-reasons", "P Return Alt+R Tab Home Space", "Reason for Calling"},
    {"phone-directory", "P Alt+L", "Phone Directory"},
    {"phone-dial-card", "P Alt+E", "Abbott"},
    {"phone-dial-typed", "P Down Down Alt+E", "Dunn"},
    {"phone-formats", "P Alt+P", "Phone List Formats"},
    {"dialer", "P Alt+A 5 5 5", ""},
    {"dialer-numbers", "P Alt+A M", "Phone Number List"},
    {"dialer-code", "P Alt+A G Alt+I", "Long Distance Dialing Codes"},
    {"world-time", "W"},
    {"world-time-set", "W Alt+S", "Time Settings"},
    {"calculator", "U 1 2 3"},
    {"converter-length", "U Alt+L"},
    {"converter-currency", "U Alt+N"},
    {"converter-new-pair", "U Alt+N Alt+I", "New Currency Conversion"},
    {"launcher", "Ctrl+Alt+K P", "Program Launcher"},
    {"setup", "S"},
    {"setup-time-planner", "S T", "Set Time Planner"},
    {"setup-holidays", "S E", "Set Holidays/Events"},
    {"setup-password", "S S", "Set Password"},
    {"setup-parameters", "S P", "Set Parameters"},
    {"setup-dialer", "S D", "Set  Dialer"},
    {"reorganize", "R", "Caution"},
    {"about", "Alt+H A", "About Korvane"},
};

/// The parameter is WIN.INI's value for both the date order and the clock.
class Tour : public DeskTest, public testing::WithParamInterface<int> {
protected:
    Tour() {
        WriteProfileString("intl", "iDate", std::to_string(GetParam()));
        WriteProfileString("intl", "iTime", std::to_string(GetParam()));
        AddSampleData();
    }

    void inspect(const std::string& name) {
        SCOPED_TRACE(name);
        screenshot(name + (GetParam() == 0 ? "" : "-intl"));
        EXPECT_THAT(LayoutFaults(top()), testing::IsEmpty());

        const Window dialog = top() == MainWindow ? ActiveModuleDialog : top();
        std::vector<Window> unvisited = window::ControlsInOrder(dialog);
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
        EXPECT_THAT(caption(), testing::StartsWith(stop.caption)) << stop.name;
        inspect(stop.name);
    }

    start();
    advance(std::chrono::minutes(60));
    advance(std::chrono::seconds(2));
    inspect("reminder-call");
    press("Alt+H");
    inspect("reminder-hold");
    press("Alt+C Return");
    // By then the call is long past and passed over, and the appointment's reminder comes instead.
    advance(std::chrono::minutes(27));
    advance(std::chrono::seconds(2));
    advance(std::chrono::seconds(2));
    EXPECT_EQ(text(REMINDER::Subject), "Harbor Lane site survey");
    inspect("reminder-appointment");

    endSession();
    clock.set({2027, 4, 17, 9, 0, 0});
    start();
    EXPECT_EQ(caption(), "Birthday & Anniversary List");
    inspect("birthdays");
}

INSTANTIATE_TEST_SUITE_P(DatesAndTimes, Tour, testing::Values(0, 1));

} // namespace
} // namespace kv::test
