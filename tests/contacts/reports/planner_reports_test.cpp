/*
 * Prints the to-do list, phone list, follow-ups, appointment list and day sheet, and checks which
 * records they select, in what words and at which places on the sheet. Records are written through
 * the program's own models; print() then yields the printout of a report, while ask() leaves a
 * dialog open for a choice or a caution. Today is March 10, 2027, and the expected dates and
 * weekdays follow from it. A filter date set for the phone list applies to its reports until it is
 * cleared.
 */
#include "contacts/model/calls.h"
#include "contacts/reports/appointment_reports.h"
#include "contacts/reports/list_formats.h"
#include "contacts/reports/list_reports.h"
#include "planner/model/follow_ups.h"
#include "planner/model/task_lists.h"
#include "shell/data/writers.h"
#include "shell/support/dates.h"
#include "tests/contacts/reports/report_test.h"
#include "tests/planner/model/diary_fixture.h"

namespace kv::test {
namespace {

using namespace contacts;
using namespace planner;

/// The widest text that a description, a title or a person can be.
const std::string Widest(35, 'W');

class PlannerReports : public ReportTest {
protected:
    /// The phone list's day belongs to the program, and outlives a test that sets it.
    void TearDown() override {
        PhoneListFilterDate.clear();
        ReportTest::TearDown();
    }

    static void addTask(const TaskItem& task) { ASSERT_NE(AppendTask(ToDoList::Now, task), 0); }

    // Record 0 stands for a new call, and 0 as the result for a failed save, so the done mark is
    // set only on a saved record.
    static void addCall(const PhoneRecord& call, bool done = false) {
        const TableView calls(PhoneListTable);
        const RecordNumber record = SaveCall(calls, 0, call);
        ASSERT_TRUE(record != 0 && (!done || MarkCallDone(calls, record)));
    }

    // Marked items are what the formats dialog prints; pass false for one that it should leave
    // out.
    static void addFollowUp(const FollowUpItem& item, bool marked = true) {
        ASSERT_TRUE(SetFollowUpMark(SaveFollowUpItem(item, 0), marked));
    }

    static void addEvent(const HolidayEventRecord& entry) {
        ASSERT_TRUE(WriteHolidayEventRecord(entry, TableView(EventTable), WriteMode::Append));
    }

    Printout printTasks(const ToDoFilter& filter = {}) {
        return print([=] { PrintToDoList(MainWindow, filter); });
    }
};

TEST_F(PlannerReports, ToDoListShowsTheSelectionAndNoNoteOfADoneTask) {
    // The first task's note is printed without its blank line; the second's is left out because
    // the task is DONE.
    addTask({0, HighPriority, "Ask for a quote.\r\n\r\nThen decide.", "ACTIVE", "20270312", "Mend the roof"});
    addTask({0, MediumPriority, "Not shown", "DONE", "20270301", "Pay the rent"});

    EXPECT_THAT(
        printTasks().pages,
        ElementsAre(ElementsAre("Things To-Do Now Mar 10, 2027", "Task Description Priority Status Due-On",
                                "Mend the roof High ACTIVE 03/12/27", "Ask for a quote.", "Then decide.",
                                "Pay the rent Medium DONE 03/01/27")));
    EXPECT_THAT(printTasks({.status = "DONE"}).wordsLike("Mend"), IsEmpty());
}

TEST_F(PlannerReports, TheLeftMarginShiftsBothPagesOfASheet) {
    // A sheet carries two pages side by side, and the twenty-third task is already on the second.
    // A margin of 70 moves both: 0 to 70 and 493 to 563.
    for (const std::string& task : Numbered("Task", 23))
        addTask({.description = task});
    constexpr int PaperEdge = 20;
    for (const auto& [margin, left, right] : {std::tuple{'1', 70, 563}, {'0', 0, 493}}) {
        ASSERT_TRUE(WriteParameters({{KVPARAM::LeftMargin, margin}}));
        const Printout printout = printTasks();
        EXPECT_EQ(printout.sheets, 1);
        EXPECT_EQ(printout.find("Task001").rect.x - PaperEdge, left);
        EXPECT_EQ(printout.find("Task023").rect.x - PaperEdge, right);
    }
}

TEST_F(PlannerReports, ColumnsStandTheirCharactersBeforeTheRightEdgeHoweverWideTheirTexts) {
    start();
    ASSERT_TRUE(WriteParameters({{KVPARAM::LeftMargin, '1'}}));
    addTask({0, HighPriority, "", "ACTIVE", "20270312", "Mend the roof"});
    addCall({.person = "Ann Bell", .number = "555-0100", .date = Today, .time = "12:30P"});
    addFollowUp({'0', "Alpha", "Ask", "20270315"});
    Enter(Today, "09:00A", {"Team meeting"});
    const Printout followUps = print([] { PrintFollowUps(MainWindow, {}, false); });
    const Printout tasks = printTasks();
    const Printout calls = print([] { PrintPhoneList(MainWindow, false); });
    const Printout list = print([] { PrintAppointments(MainWindow, Today, Tomorrow); });
    const Printout sheet = print([] { PrintDaySheet(MainWindow, Today); });

    // Letter paper with a left margin, in hundredths of an inch from the sheet's edge; the body font is 7
    // wide and the header's 12.
    constexpr int RightEdge = 20 + 495;
    // The tuples refer to the printouts above, which have to outlive them. An offset is a count of
    // characters times the font's width, back from the right edge: Priority, 28 characters of 7,
    // begins at 515 - 196 = 319.
    const std::tuple<const Printout&, std::string_view, int> columns[] = {
        {tasks, "Mar", 13 * 12},     {tasks, "Priority", 28 * 7}, {tasks, "High", 28 * 7},
        {tasks, "Status", 19 * 7},   {tasks, "ACTIVE", 19 * 7},   {tasks, "Due-On", 9 * 7},
        {tasks, "03/12/27", 9 * 7},  {calls, "Mar", 13 * 12},     {calls, "When", 17 * 7},
        {calls, "03/10/27", 17 * 7}, {calls, "12:30P", 7 * 7},    {followUps, "Due", 17 * 7},
        {list, "03/10/27", 20 * 12}, {sheet, "Mar", 13 * 12},
    };
    for (const auto& [printout, word, characters] : columns)
        EXPECT_EQ(RightEdge - printout.find(word).rect.x, characters) << word;
    EXPECT_EQ(followUps.pages.at(0).at(1), "Alpha Due On : 03/15/27");
}

TEST_F(PlannerReports, LongAndUnbrokenNotesWrapWithoutLosingACharacter) {
    const std::vector<std::string> words = Numbered("word", 900);
    addTask({.note = Sentence(words) + "\r\n" + std::string(700, 'Q'), .description = "Read"});
    onEveryPaper([&] {
        const Printout printout = printTasks();
        EXPECT_EQ(printout.wordsLike("word"), words);
        // The unbroken text comes back in as many pieces as it has lines, so the letters are
        // counted, not the pieces.
        const std::string pieces = Sentence(printout.wordsLike("Q"));
        EXPECT_EQ(std::count(pieces.begin(), pieces.end(), 'Q'), 700);
        EXPECT_EQ(printout.wordsLike("Things").size(), printout.pages.size());
        EXPECT_GT(printout.sheets, 1);
    });
}

TEST_F(PlannerReports, PhoneListIsPrintedWithOrWithoutNotesAndForOneDay) {
    addCall({.person = "Ann Bell",
             .reason = "Invoice",
             .number = "555-0100",
             .note = "Ask for Tom",
             .date = Today,
             .time = "02:30P"});
    addCall({.person = "Carl Dunn", .number = "555-0101", .note = "Not shown", .date = Tomorrow}, true);

    ask([] { ChoosePrintFormat(MainWindow); });
    screenshot("phone-formats");
    EXPECT_THAT(printChoice().pages,
                ElementsAre(ElementsAre("Phone List Mar 10, 2027", "Person to Call When to Call",
                                        "Ann Bell 03/10/27 02:30P", "Invoice 555-0100", "Ask for Tom",
                                        "Carl Dunn 03/11/27", "555-0101")));
    PhoneListFilterDate = Today;
    press("Alt+N");
    // The last text is now the first call's number: its note is off, and the call for tomorrow is
    // filtered out.
    EXPECT_EQ(printChoice().pages.at(0).back(), "Invoice 555-0100");
    PhoneListFilterDate = Yesterday;
    press("Return");
    EXPECT_EQ(dismiss(), "Caution: No Records to Print");
    EXPECT_EQ(caption(), "Phone List Formats");
}

TEST_F(PlannerReports, FollowUpsAreTheMarkedOrFoundOnesThatHaveADueDate) {
    start();
    addFollowUp({'0', "Alpha", "First note", "20270315"});
    addFollowUp({'0', "Beta", "Second note", "20270316"});
    // Marked, yet not printed, for want of a due date.
    addFollowUp({'0', "Undated", "Third note", ""});
    addFollowUp({'0', "Unmarked", "Fourth note", "20270317"}, false);

    ask([] { ChoosePrintFormat(MainWindow, {.category = 0}); });
    EXPECT_EQ(caption(), "Follow-Up Formats");
    EXPECT_THAT(printChoice().pages,
                ElementsAre(ElementsAre("Follow-up", "Alpha Due On : 03/15/27", "First note"),
                            ElementsAre("Follow-up", "Beta Due On : 03/16/27", "Second note")));
    press("Alt+M");
    // All on one page: one heading, then two texts for each of the two items, which makes five.
    EXPECT_THAT(printChoice().pages, ElementsAre(testing::SizeIs(5)));
    press("Esc");

    // A search overrides the marks and disregards case: fourth finds the unmarked item by its
    // note.
    EXPECT_THAT(print([] { PrintFollowUps(MainWindow, {.searchText = "fourth"}, false); }).pages,
                ElementsAre(ElementsAre("Follow-up", "Unmarked Due On : 03/17/27", "Fourth note")));
}

TEST_F(PlannerReports, AppointmentListSkipsEmptyDaysAndKeepsTheFirstLetterOfAYearlyEntry) {
    // The star makes an entry yearly, so those of 2020 and 2021 turn up in 2027. The star and a
    // blank after it are removed, and no letter of the title with them.
    addEvent({"03122020", "*Founding Day", HolidayKind});
    addEvent({"03122021", "* Jubilee", EventKind});
    Enter(Today, "09:00A", {"Team meeting", Weekly, '1'});
    Enter(Today, "06:00P", {"Dentist", NoRepeat, '4', "Bring the X-rays"});

    // Of the ten days from the 9th to the 18th three have entries; the weekly meeting returns on
    // the 17th. A holiday stands beside the date, an event on a line of its own.
    EXPECT_THAT(print([] { PrintAppointments(MainWindow, Yesterday, "20270318"); }).pages,
                ElementsAre(ElementsAre("Appointments 03/09/27 - 03/18/27", "Wed Mar-10-2027",
                                        "09:00A Meeting Team meeting", "06:00P Personal Dentist",
                                        "Bring the X-rays", "Fri Mar-12-2027 Founding Day", "Event : Jubilee",
                                        "Wed Mar-17-2027", "09:00A Meeting Team meeting")));
    ask([] { PrintAppointments(MainWindow, Tomorrow, Tomorrow); });
    EXPECT_EQ(dismiss(), "Caution: No Records to Print");
}

TEST_F(PlannerReports, DaySheetHoldsWhatIsOpenAndDueByItsDay) {
    addEvent({"03112027", "Spring Day", HolidayKind});
    addEvent({"03112027", "Trade fair", EventKind});
    Enter(Tomorrow, "10:30A", {"Dentist", NoRepeat, '2', "Not shown"});
    addCall({.person = "Ann Bell",
             .reason = "Invoice",
             .number = "555-0100",
             .date = Tomorrow,
             .time = "02:30P"});
    addCall({.person = "Done", .date = Tomorrow}, true);
    addCall({.person = "Other day", .date = Today});
    // Tasks stay on the sheet from their due day until they are done: on the 11th the one due on
    // the 10th is listed, the one due on the 12th is not. Calls appear on their own day.
    addTask({0, HighPriority, "Not shown", "OPEN", Today, "Mend the roof"});
    addTask({0, MediumPriority, "", "WAIT", Tomorrow, "Order paper"});
    addTask({0, LowPriority, "", "DONE", Today, "Done"});
    addTask({0, LowPriority, "", "OPEN", "20270312", "Not due"});
    // The day sheet does not ask for a mark, unlike the follow-up report.
    addFollowUp({'2', "Offer", "Not shown", Tomorrow}, false);
    addFollowUp({'0', "Not due", "Not shown", "20270312"});

    ask([] { PrintDaySheet(MainWindow, Tomorrow); });
    press("Esc");
    EXPECT_EQ(top(), MainWindow) << "a cancelled day sheet asks no more";

    EXPECT_THAT(
        print([] { PrintDaySheet(MainWindow, Tomorrow); }).pages,
        ElementsAre(ElementsAre("Thursday Mar 11, 2027", "Spring Day", "Event", "Trade fair", "Appointments",
                                "10:30A Visit Dentist", "Phone Calls", "02:30P Ann Bell", "Invoice 555-0100",
                                "To-Do Tasks", "Mend the roof Hi OPEN 03/10/27",
                                "Order paper Med WAIT 03/11/27", "Follow-up", "Offer 03/11/27")));
    // Sections without a record lose their heading too: no Appointments and no Follow-up here.
    EXPECT_THAT(print([] { PrintDaySheet(MainWindow, Today); }).pages,
                ElementsAre(ElementsAre("Wednesday Mar 10, 2027", "Phone Calls", "Other day", "To-Do Tasks",
                                        "Mend the roof Hi OPEN 03/10/27")));
}

TEST_F(PlannerReports, EveryRecordAppearsOnceAndInOrderOnEveryPaper) {
    start();
    const std::vector<std::string> items = Numbered("Item", 48);
    for (int place = 0; place < 48; ++place) {
        // Each text is filled up with W to the full 35 characters, the number staying in front for
        // wordsLike to find.
        const std::string text = (items[place] + " " + Widest).substr(0, Widest.size());
        const std::string note = Sentence(Numbered("note", 1 + place % 5 * 7));
        addTask({0, MediumPriority, note, "WWWWWW", Tomorrow, text});
        // The minute follows the place, 10:00A to 10:47A, so that order by time is order by
        // number.
        addCall({.person = text,
                 .reason = Widest.substr(10),
                 .number = std::string(35, '8'),
                 .note = note,
                 .date = Tomorrow,
                 .time = Format("10:%02dA", place)});
        addFollowUp({'0', text, note, Tomorrow});
        // Three appointments a day, at 9, 10 and 11, fill April 1 to 16. None falls on the day of
        // the sheet printed below.
        Enter(AddDays("20270401", place / 3), Format("%02d:00A", 9 + place % 3), {text, NoRepeat, '5', note});
    }
    std::vector<std::string> threeSections;
    // The day sheet lists the same 48 names as calls, as tasks and as follow-ups, one section
    // after the other.
    for (int section = 0; section < 3; ++section)
        threeSections.insert(threeSections.end(), items.begin(), items.end());

    onEveryPaper([&] {
        EXPECT_EQ(printTasks().wordsLike("Item"), items);
        EXPECT_EQ(print([] { PrintPhoneList(MainWindow, true); }).wordsLike("Item"), items);
        EXPECT_EQ(print([] { PrintFollowUps(MainWindow, {}, false); }).wordsLike("Item"), items);
        EXPECT_EQ(print([] { PrintAppointments(MainWindow, Today, "20270430"); }).wordsLike("Item"), items);
        const Printout daySheet = print([] { PrintDaySheet(MainWindow, Tomorrow); });
        EXPECT_EQ(daySheet.wordsLike("Item"), threeSections);
        // A day sheet that runs over repeats its date at the head of every page.
        EXPECT_EQ(daySheet.wordsLike("Thursday").size(), daySheet.pages.size());
    });
}

} // namespace
} // namespace kv::test
