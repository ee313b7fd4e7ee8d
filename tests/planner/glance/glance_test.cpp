/*
 * Checks the day and week views against a diary in which some entries are due on 10 March 2027 and
 * others are there to be left out. The day view shares one note pane among its four lists, so many
 * tests select a row, type in the pane, leave it in some way and then read the table to see where
 * the text went. Others change or delete the record behind the view's back first. The week view
 * edits notes in a dialog instead.
 */
#include "contacts/model/calls.h"
#include "planner/model/follow_ups.h"
#include "planner/model/glance.h"
#include "resources/glance.h"
#include "resources/reminders.h"
#include "shell/data/directory.h"
#include "shell/data/writers.h"
#include "shell/support/dates.h"
#include "shell/tools/tools.h"
#include "tests/planner/model/diary_fixture.h"
#include "tests/support/desk/desk.h"
#include "tests/support/other_copy.h"

namespace kv::test {
namespace {

using namespace planner;
using namespace DAY_GLANCE;
using testing::ElementsAre;
using testing::IsEmpty;

class Glance : public DeskTest {
protected:
    Glance() {
        Enter("20270310", "02:00P", {"Review", NoRepeat, '1', "bring figures"});
        Enter("20270310", "12:30P", {"Lunch"});
        Enter("20270303", "11:00A", {"Team", Weekly});
        Enter("20270314", "10:00A", {"Walk"});
        // On the 10th only Late is due. The second task is done, the third has no date and the
        // fourth falls due a day later.
        add(WriteToDoRecord, ToDoTable(ToDoList::Now),
            {{1, '1', "late note", "OPEN", "20270309", "Late"},
             {2, '2', "", "DONE", "20270309", "Done"},
             {3, '3', "", "OPEN", "", "Undated"},
             {4, '2', "", "OPEN", "20270311", "Tomorrow"}});
        add(WriteFollowUpRecord, FollowUpTable,
            {{'0', "Due", "ask", "20270310"}, {'2', "Next week", "x", "20270317"}});
        add(WritePhoneRecord, PhoneListTable,
            {{.person = "Bell",
              .reason = "Order",
              .note = "ring twice",
              .date = "20270310",
              .time = "03:00P"},
             {.person = "Dunn", .date = "20270311", .time = "09:30A"},
             {.person = "Reached", .date = "20270310"}});
        // The record count is also the number of the row appended last, so Reached must stay at
        // the end of the list above. Marked as done, it is missing from the calls of its day.
        EXPECT_TRUE(contacts::MarkCallDone(TableView(PhoneListTable), D4RECCOUNT(TableView(PhoneListTable))));
        add(WriteHolidayEventRecord, EventTable,
            {{"03101990", "*Founders' Day", HolidayKind}, {"03102027", "Trade fair", EventKind}});
    }

    // Record is deduced from the writer alone. std::type_identity_t keeps the vector out of the
    // deduction, without which the braced lists in the calls would not compile.
    template <typename Record>
    static void add(bool (*write)(const Record&, const TableHandle&, WriteMode), const SharedTable& table,
                    const std::vector<std::type_identity_t<Record>>& records) {
        for (const Record& record : records)
            EXPECT_TRUE(write(record, TableView(table), WriteMode::Append));
    }

    void openDay() {
        start();
        press("Alt+V");
    }

    // Gives the notes of Review, Lunch and Walk, in that order, although the day view lists Lunch
    // before Review. Team is missing because a series is not kept in this table.
    static std::vector<std::string> appointmentNotes() {
        return TableRows(AppointTable, {APPOINT::App_Note});
    }
};

TEST(GlanceWeek, RunsFromMondayToSunday) {
    const Machine machine;
    // Sunday the 14th still belongs to the week that began on the 8th, and 1 January 2027, a
    // Friday, to one that began in the old year. An empty date stands for today, the 10th.
    for (const auto& [date, monday] : std::map<std::string, std::string>{
             {"20270314", "20270308"}, {"20270315", "20270315"}, {"20270101", "20261228"}, {"", "20270308"}})
        EXPECT_EQ(MondayOf(date), monday) << date;
}

TEST_F(DeskTest, ADayViewWithNothingAnywhereDisablesTheNotes) {
    start();
    press("Alt+V");
    EXPECT_EQ(focusedId(), GLANCE::Previous);
    EXPECT_FALSE(isEnabled(Notes));
}

TEST_F(Glance, TheDayListsWhatIsDueAndSteps) {
    openDay();
    screenshot("day-view");
    EXPECT_EQ(text(DAY_GLANCE::Title), "MARCH  10  2027");
    EXPECT_EQ(text(HolidayLine), "Founders' Day");
    EXPECT_THAT(rows(Appointments), ElementsAre("Team", "Lunch", "Review"));
    EXPECT_THAT(rows(Tasks), ElementsAre("Late"));
    EXPECT_THAT(rows(FollowUps), ElementsAre("Due"));
    EXPECT_THAT(rows(Calls), ElementsAre("Bell"));
    // The view opens with the first row, Team, selected. It is a series, so the heading tells how
    // it repeats and the pane stays disabled.
    EXPECT_EQ(text(NotesHeading), " Weekly");
    EXPECT_FALSE(isEnabled(Notes));
    press("Tab Return");
    EXPECT_EQ(focusedId(), Tasks);
    screenshot("day-view-note");
    EXPECT_EQ(text(Notes), "late note");
    EXPECT_THAT(text(NotesHeading), testing::MatchesRegex(" OPEN +03/09/27"));
    // The four lists share one selection: choosing a task clears the one among the appointments.
    EXPECT_EQ(ListSelection((*this)[Appointments]), NoRow);

    press("F3");
    // An open task stays listed after its date has passed, whereas the calls are those of the
    // shown day only.
    EXPECT_THAT(rows(Tasks), ElementsAre("Late", "Tomorrow"));
    EXPECT_THAT(rows(Calls), ElementsAre("Dunn"));
    EXPECT_EQ(focusedId(), Tasks);

    // The steps go from the 11th back to the 8th. Late is due on the 9th, so on the 8th the task
    // list is empty and cannot hold the focus, which falls to the Previous button.
    press("F2 F2 F2");
    EXPECT_EQ(focusedId(), GLANCE::Previous);
    press("F2");
    EXPECT_EQ(WorkingDate, "20270308") << "F2 steps from a list, not from a button";
    press("Space");
    EXPECT_EQ(WorkingDate, "20270307");
    EXPECT_EQ(focusedId(), GLANCE::Previous);
    EXPECT_FALSE(isEnabled(Appointments));
    // Tasks and follow-ups are there, only not due yet.
    EXPECT_TRUE(isEnabled(Notes));
    EXPECT_EQ(text(Notes), "");
    open(CMD_SETUP);
    EXPECT_FALSE(TableExists(GlanceDayTable));
}

TEST_F(Glance, TheDaysColumnsStandAfterTheWidthsOfTheirWidestTexts) {
    openDay();
    // Each column begins where the widest text before it would end, whatever the row holds. High,
    // for example, starts where MEDIUM would have to start to fit at the right edge.
    const auto width = [](std::string_view text) { return TextWidth(GLANCE::RowFont, text); };
    const int rowWidth = ListRowRect((*this)[Tasks], 0).width;
    const struct {
        int list, row, x;
    } cases[] = {
        {Appointments, 1, 2},                                         // Lunch: its time
        {Appointments, 1, width("00:00W")},                           // and then the description
        {Appointments, 2, width("00:00W") + 1},                       // Review: a meeting
        {Appointments, 2, width("00:00W") + width("XFollow-up") + 2}, // and then the description
        {Tasks, 0, 2},                                                // Late
        {Tasks, 0, rowWidth - width("MEDIUM") - 4},                   // High
        {FollowUps, 0, 2},                                            // Due
        {Calls, 0, 2},                                                // 03:00P
        {Calls, 0, 2 + width("0000W")},                               // Bell
    };
    // From the place on: a 12-hour time ends just before what follows it.
    for (const auto& [list, row, x] : cases)
        EXPECT_EQ(rowInkFrom(list, row, x, colour::White), x) << list << " row " << row;
}

TEST_F(Glance, ANoteIsSavedIntoItsOwnEntryHoweverThePaneIsLeft) {
    openDay();
    press("Down");
    click(Notes);
    type("by a click");
    clickRow(Appointments, 2);
    EXPECT_EQ(text(Notes), "bring figures");
    clickRow(FollowUps, 0);
    click(Notes);
    // Emptying the note of a follow-up takes its date along, so Due ends up below with both fields
    // empty.
    press("Ctrl+A Del");
    clickRow(Tasks, 0);
    click(Notes);
    type(", by closing");
    open(CMD_SETUP);

    press("Alt+V");
    clickRow(Calls, 0);
    click(Notes);
    press("End");
    type(", by logging out");
    endSession();

    EXPECT_THAT(appointmentNotes(), ElementsAre("bring figures", "by a click", ""));
    EXPECT_THAT(TableRows(FollowUpTable, {FOLLOWUP::Fnote, FOLLOWUP::Fdate}), ElementsAre("|", "x|20270317"));
    EXPECT_EQ(TableRows(ToDoTable(ToDoList::Now), {TODO::Tdstr}).front(), "late note, by closing");
    EXPECT_THAT(TableRows(PhoneListTable, {PHONLIST::Tnote}),
                testing::Contains("ring twice, by logging out"));
}

TEST_F(Glance, LeavingThePaneUnchangedWritesNothing) {
    add(WriteFollowUpRecord, FollowUpTable, {{'1', "Call back", "", "20270310"}});
    openDay();
    EXPECT_THAT(rows(FollowUps), ElementsAre("Due", "Call back"));
    clickRow(FollowUps, 1);
    click(Notes);
    clickRow(FollowUps, 0);
    // Written, the empty note would have taken the due date with it.
    EXPECT_THAT(TableRows(FollowUpTable, {FOLLOWUP::Fdesc, FOLLOWUP::Fdate}),
                ElementsAre("Due|20270310", "Call back|20270310", "Next week|20270317"));
    // Steps to the next day and back, so that the list is built again from what is stored.
    press("F3 F2");
    EXPECT_THAT(rows(FollowUps), ElementsAre("Due", "Call back"));
}

TEST_F(Glance, ANoteWritesNothingOverWhatAnotherCopyChangedMeanwhile) {
    const struct {
        int list, row;
        SharedTable table;
        int field;
    } cases[] = {
        {Appointments, 2, AppointTable, APPOINT::App_Note},
        {Tasks, 0, ToDoTable(ToDoList::Now), TODO::Tdstr},
        {FollowUps, 0, FollowUpTable, FOLLOWUP::Fnote},
        {Calls, 0, PhoneListTable, PHONLIST::Tnote},
    };
    openDay();
    for (const auto& [list, row, table, field] : cases) {
        SCOPED_TRACE(table.name);
        OtherCopy other(table.name);
        const auto stored = [&table = table, field = field] {
            const TableView view(table);
            EXPECT_EQ(D4GO(view, 1), R4SUCCESS);
            return FieldText(view[field]);
        };
        clickRow(list, row);
        click(Notes);
        other.change(1, field, "by B");
        // Leaving the pane with nothing typed must not write the old text back over "by B".
        // Clicking the same row also brings the new note into the pane.
        clickRow(list, row);
        EXPECT_EQ(message(), "") << "nothing was typed";
        EXPECT_EQ(stored(), "by B");
        EXPECT_EQ(text(Notes), "by B");

        click(Notes);
        press("End");
        type(" and A");
        other.change(1, field, "by C");
        clickRow(list, row);
        if (list == Appointments)
            screenshot("day-note-changed-elsewhere");
        EXPECT_EQ(dismiss(),
                  "Caution: Another user has changed this entry meanwhile. It is shown as it is now.");
        // What the other copy wrote wins and the text typed here is given up. Nothing of the two
        // is merged.
        EXPECT_EQ(stored(), "by C");
        EXPECT_EQ(text(Notes), "by C");
        if (list == Appointments)
            screenshot("day-note-as-it-is-now");

        click(Notes);
        press("End");
        // The note was read again after the conflict, so "by C" is now the text it is compared
        // with. The same typing that was refused before is saved this time.
        type(" and A");
        clickRow(list, row);
        EXPECT_EQ(stored(), "by C and A");
    }
}

TEST_F(Glance, ANoteThatCannotBeSavedIsKeptAndTriedAgain) {
    openDay();
    press("Down");
    click(Notes);
    type("kept");
    {
        const FailingDisk full;
        clickRow(Tasks, 0);
        EXPECT_THAT(dismiss(), testing::HasSubstr("APPOINT.DBT"));
    }
    clickRow(Appointments, 1);
    // The table does not have the text yet, and another list was clicked in between. The unsaved
    // note must still come back with Lunch, the entry it was typed for.
    EXPECT_EQ(text(Notes), "kept");
    click(Notes);
    press("Tab");
    EXPECT_THAT(appointmentNotes(), ElementsAre("bring figures", "kept", ""));
}

TEST_F(Glance, AnEntryDeletedElsewhereLeavesTheDayWithOneMessageAndNoEngineBox) {
    const std::string changed = "Caution: The list was changed elsewhere; it has been read again.";
    // Whether the note was being typed when the follow-up went, and what the user is told afterwards.
    for (const auto& [typing, told] : {std::pair(true, changed), {false, ""}}) {
        openDay();
        clickRow(FollowUps, 0);
        if (typing) {
            click(Notes);
            type(" again");
        }
        const TableView items(FollowUpTable);
        // The index key is the category followed by the title, hence the 0 before Due.
        ASSERT_EQ(X4SEEK(items, "0Due"), R4SUCCESS);
        DeleteElsewhere(FollowUpTable, D4RECNO(items));
        click(Notes);
        clickRow(Tasks, 0);
        EXPECT_EQ(message(), told) << typing;
        if (!told.empty())
            dismiss();
        EXPECT_THAT(rows(FollowUps), IsEmpty()) << typing;
        EXPECT_THAT(rows(Tasks), ElementsAre("Late")) << typing;
        // The text typed for the missing follow-up must not land in the task that was clicked
        // next.
        EXPECT_EQ(TableRows(ToDoTable(ToDoList::Now), {TODO::Tdstr}).front(), "late note") << typing;
        // Leaves the view and puts the item back as the fixture made it, for the second round.
        open(CMD_SETUP);
        ASSERT_TRUE(SaveFollowUpItem({'0', "Due", "ask", "20270310"}, 0));
    }
}

TEST_F(Glance, TodaysCallIsRemindedOfWhileANoteOfAnotherDayIsTyped) {
    openDay();
    press("F3 Tab Tab Tab");
    type("before ");
    // Half an hour brings the clock to 09:30A, the time of Dunn's call, but a day too early. The
    // 330 minutes after that lead to 03:00P, when Bell's call is due.
    advance(std::chrono::minutes(30));
    EXPECT_EQ(top(), MainWindow) << "tomorrow's call is not today's";
    advance(std::chrono::minutes(330));
    EXPECT_EQ(text(REMINDER::Subject), "Bell");
    click(REMINTELE::Clear);
    // The reminder must hand the focus back to the pane with its text and caret as they were, so
    // that both halves form one note for Dunn.
    type("after");
    press("Tab");
    EXPECT_THAT(TableRows(PhoneListTable, {PHONLIST::Tstr, PHONLIST::Tnote}),
                testing::Contains("Dunn|before after"));
}

TEST_F(Glance, TheWeekShowsItsDaysAndEditsTheNoteOfASingleAppointment) {
    // The days count from 0 for Monday, so 2 is Wednesday and 6 is Sunday.
    const int wednesday = WEEK_GLANCE::ControlsOf(2).list;
    const WEEK_GLANCE::DayControls sunday = WEEK_GLANCE::ControlsOf(6);
    open(CMD_TIME_PLANNER);
    press("Alt+W");
    screenshot("week-view");
    // Events and holidays come before the appointments, which then follow by time of day.
    EXPECT_THAT(rows(wednesday), ElementsAre("Trade fair", "Founders' Day", "Team", "Lunch", "Review"));
    EXPECT_THAT(rows(sunday.list), ElementsAre("Walk"));
    EXPECT_EQ(text(sunday.number) + " " + text(sunday.secondLine), "14 Sunday, March");

    press("Space Down Down Space");
    EXPECT_EQ(top(), MainWindow) << "neither an event nor a series has a note";
    press("Down Return");
    EXPECT_EQ(top(), MainWindow) << "only a double click or Space edits a note";
    doubleClickRow(sunday.list, 0);
    EXPECT_EQ(caption(), "Appointment Note");
    type("boots");
    click(IDOK);
    EXPECT_THAT(appointmentNotes(), ElementsAre("bring figures", "", "boots"));

    // Two weeks back from the 8th is 22 February. Its Wednesday, the 24th, lies before the start
    // of Team on 3 March, so the list is empty and the focus moves to Previous. One week forward
    // shows the first Team.
    press("F2 F2");
    EXPECT_THAT(rows(wednesday), IsEmpty());
    EXPECT_EQ(focusedId(), GLANCE::Previous);
    click(GLANCE::Next);
    EXPECT_EQ(WorkingDate, "20270301");
    EXPECT_THAT(rows(wednesday), ElementsAre("Team"));
}

} // namespace
} // namespace kv::test
