/*
 * Drives the print dialog opened from the diary and compares the printed pages with entries stored
 * beforehand. The fixture writes one appointment for today and one for tomorrow and opens the
 * dialog on tomorrow, so a page for the wrong day shows up at once. The dialog stays open after
 * printing, which lets one test print several choices in turn.
 */
#include "resources/printing.h"
#include "resources/time_planner.h"
#include "shell/data/writers.h"
#include "tests/contacts/reports/report_test.h"
#include "tests/planner/model/diary_fixture.h"

namespace kv::test {
namespace {

using namespace planner;
using namespace APPOINTDATEPRN;

class AppointmentPrinting : public ReportTest {
protected:
    /// From tomorrow's diary.
    void SetUp() override {
        Enter(Today, "09:00A", {"Dentist"});
        Enter(Tomorrow, "10:00A", {"Lawyer"});
        ASSERT_TRUE(
            WriteHolidayEventRecord({"03172020", "*Jubilee"}, TableView(EventTable), WriteMode::Append));
        open(CMD_TIME_PLANNER);
        press("Return F3");
        click(DIARY::Print);
    }
};

TEST_F(AppointmentPrinting, PrintsTheDiarysDayAndTheCalendarsMonthInTurn) {
    EXPECT_FALSE(isEnabled(From) || isEnabled(To));
    EXPECT_THAT(printChoice().pages,
                ElementsAre(ElementsAre("Thursday Mar 11, 2027", "Appointments", "10:00A Lawyer")));

    press("Alt+M");
    onEveryPaper([&] {
        const Printout month = printChoice();
        EXPECT_EQ(month.sheets, 1);
        // The holiday is stored with the year 2020, yet it must stand in the column of the 17th.
        EXPECT_NEAR(month.find("Jubilee").rect.x, month.find("17").rect.x, 10);
        EXPECT_GT(month.find("31").rect.y, month.find("17").rect.y);
    });
    press("Esc");
    EXPECT_EQ(focusedId(), DIARY::Slots);
}

TEST_F(AppointmentPrinting, TheListTakesARangeThatDoesNotRunBackwards) {
    press("Alt+A");
    screenshot("appointment-printing");
    EXPECT_THAT(printChoice().pages, ElementsAre(ElementsAre("Appointments 03/11/27 - 03/11/27",
                                                             "Thu Mar-11-2027", "10:00A Lawyer")));
    fill(To, "03/10/27");
    press("Return");
    EXPECT_EQ(dismiss(), "Caution: To Date should not be less than From Date");
    EXPECT_TRUE(IsWithin(GetFocus(), (*this)[To]));

    // To still holds 03/10/27, so the range now ends before tomorrow and today's appointment
    // becomes the last line printed.
    fill(From, "03/01/27");
    EXPECT_EQ(printChoice().pages.at(0).back(), "09:00A Dentist");
}

} // namespace
} // namespace kv::test
