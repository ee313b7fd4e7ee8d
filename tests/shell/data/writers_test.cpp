/*
 * Checks the functions that store records, mostly by comparing the rows of a table before and
 * after a call. A disk that fails at a chosen step shows that a write happens completely or leaves
 * the table unchanged and reports an error. Further cases delete records through a second handle
 * on the same file, as another running copy would, and check who hears of it. The last ones cover
 * the sort key of calls, the merging of day entries and the flags that make the clock scan its
 * tables again.
 */
#include "shell/data/catalogue.h"
#include "shell/data/reminder_flags.h"
#include "tests/shell/data/data_test.h"

#include <numeric>

namespace kv::test {
namespace {

using Writers = DataTest;
using enum WriteMode;

const SharedTable NowList = ToDoTable(ToDoList::Now);

std::vector<std::string> WholeRecords(const SharedTable& table) {
    // Field numbers start at 1, so the list runs from 1 to the number of fields and the texts come
    // out in the order of the table, not of the record struct.
    std::vector<int> fields(LayoutOf(table).fields.size());
    std::iota(fields.begin(), fields.end(), 1);
    return TableRows(table, fields);
}

// One writer to be tried: the table it fills, a call that appends a fixed record, and the row
// expected afterwards with its fields joined by bars.
struct WriterCase {
    SharedTable table;
    std::function<bool(const TableView&)> append;
    std::string record;
};

// The sample records are static, so the lambdas can use them without a capture and after this
// function has returned. Some expected rows differ from the input on purpose: the number 7 is
// padded to three places, SOMEDAY is cut to six characters, and the repeat table drops the note.
std::vector<WriterCase> EveryWriter() {
    static const AppointmentBuffer appointment = {"20270310", "09:30A", "Dentist", '5', '2', "note"};
    static const CardRecord card = {"Ann", "co",    "a1",       "a2",       "a3",   "a4",
                                    "tel", "home",  "fax",      "tlx",      "note", "Ms",
                                    "job", "greet", "19600102", "19900304", 'Y'};
    // The writer derives one more field from the time: 03:45P is also stored as P03:45, with the
    // half of the day in front so that it can be sorted as text.
    static const PhoneRecord call = {"Ann", "co", "CARD", "why", "555", "note", "20270310", "job", "03:45P"};
    return {
        {NowList,
         [](auto& view) {
             return WriteToDoRecord({7, 'A', "note", "OPEN", "20270310", "Pay"}, view, Append);
         },
         "  7|note|OPEN|20270310|Pay|A"},
        {ToDoStatusTable, [](auto& view) { return WriteToDoStatusRecord("SOMEDAY", view, Append); },
         "SOMEDA"},
        {FollowUpTable,
         [](auto& view) {
             return WriteFollowUpRecord({'2', "Party", "note", "20270310"}, view, Append);
         },
         "2|Party|note|20270310|"},
        {PhoneListTable, [](auto& view) { return WritePhoneRecord(call, view, Append); },
         "Ann|co|CARD|why||555||note|20270310|job|03:45P|P03:45"},
        {CallReasonTable, [](auto& view) { return WriteCallReasonRecord("Lunch", view, Append); }, "Lunch"},
        {DialCodeTable(DialList::LongDistanceCodes),
         [](auto& view) {
             return WriteDialCodeRecord({"Oslo", "47"}, view, Append);
         },
         "Oslo|47"},
        {CardTable("card"), [](auto& view) { return WriteCardRecord(card, view, Append); },
         "Ann|co|a1|a2|a3|a4|tel|home|fax|tlx|note|Ms|job|greet|19600102|19900304|Y"},
        {AppointTable, [](auto& view) { return WriteAppointmentRecord(appointment, view, Append); },
         "20270310|09:30A|Dentist|5|2|note"},
        {RepeatTable, [](auto& view) { return WriteRepeatAppointmentRecord(appointment, view, Append); },
         "20270310|09:30A|Dentist|5|2"},
        {ReminderDayTable,
         [](auto& view) { return WriteAppointmentDayRecord(appointment, view, DayWriteMode::Merge); },
         "20270310|09:30A|Dentist|5"},
        {EventTable,
         [](auto& view) {
             return WriteHolidayEventRecord({"03102027", "* Fair", EventKind}, view, Append);
         },
         "03102027|* Fair|E"},
    };
}

TEST_F(Writers, EachStoresItsWholeRecordOrSaysThatItStoredNothing) {
    for (const auto& [table, append, record] : EveryWriter()) {
        SCOPED_TRACE(table.name);
        std::vector<std::string> expected = WholeRecords(table);
        // Lets the disk fail one step later in each round until the append gets through, so every
        // point at which the writer can be interrupted is tried once.
        for (int step = 0;; ++step) {
            bool written = false;
            {
                const FailingDisk disk(step);
                // The view is a temporary, so it ends while the disk can still fail.
                written = append(TableView(table));
                // A writer that refuses although the disk did not fail would keep this loop
                // running for ever, so the test stops here.
                ASSERT_TRUE(written || disk.hasFailed());
            }
            // An error must be reported exactly when nothing was written.
            ASSERT_EQ(installation.takeErrors().empty(), written);
            if (written)
                expected.push_back(record);
            // The disk works again by now, so this reads what really reached the table. After a
            // failure it must hold no trace of the new record.
            ASSERT_EQ(WholeRecords(table), expected) << "disk full at step " << step;
            if (written)
                break;
        }
    }
}

TEST_F(Writers, AFailedOverwriteKeepsTheOldRecordAndItsNote) {
    const TableView tasks(NowList);
    ASSERT_TRUE(WriteToDoRecord({.number = 1, .note = "old note", .description = "old"}, tasks, Append));
    const RecordNumber record = D4RECNO(tasks);
    const std::vector<std::string> before = WholeRecords(NowList);
    for (int step = 0;; ++step) {
        // Overwrite changes the current record, so each round has to go back to it after the
        // failed attempt before.
        ASSERT_TRUE(GoToLiveRecord(tasks, record));
        std::optional<FailingDisk> disk(step);
        if (WriteToDoRecord({.number = 2, .note = "new note", .description = "new"}, tasks, Overwrite))
            break;
        // Ends the failure before the rows are read back for comparison.
        disk.reset();
        EXPECT_THAT(installation.takeErrors(), ElementsAre(HasSubstr("TODON")));
        ASSERT_EQ(WholeRecords(NowList), before) << "disk full at step " << step;
    }
    // Fields that were not given are stored blank, and the old note has given way to the new one.
    EXPECT_THAT(WholeRecords(NowList), ElementsAre("  2|new note|||new|"));
}

TEST_F(Writers, AValueThatDoesNotFitWritesNothingAtAll) {
    const TableView tasks(NowList);
    // The number field is three characters wide: 999 fits, while 1000 and -100 need four.
    EXPECT_FALSE(WriteToDoRecord({.number = 1000}, tasks, Append));
    // The one record counted is the placeholder, so the refused append added nothing.
    EXPECT_EQ(D4RECCOUNT(tasks), 1);
    EXPECT_TRUE(WriteToDoRecord({.number = 999, .description = "last"}, tasks, Append));

    // The description fits and comes first in the list, but it must not be written when the number
    // after it is refused. The row keeps its text, last.
    EXPECT_FALSE(WriteFields(tasks, Overwrite, {{TODO::thead, "changed"}, {TODO::Sr_No, 1000}}));
    EXPECT_FALSE(WriteToDoRecord({.number = -100}, tasks, Append));
    EXPECT_EQ(installation.takeErrors().size(), 2U);
    EXPECT_THAT(TableRows(NowList, {TODO::Sr_No, TODO::thead}), ElementsAre("999|last"));
}

TEST_F(Writers, AChangeLandsInTheRememberedRecordOrIsRefused) {
    fill(FollowUpTable, {FOLLOWUP::Fdesc}, {{"first"}, {"second"}});
    const TableView items(FollowUpTable);
    const RecordNumber first = *items.begin();
    // Moves the view to the second record, so that StoreNote has to find the first by its number.
    // The blanks at the end of the note are not kept.
    X4SKIP(items);
    EXPECT_TRUE(StoreNote(items, first, FOLLOWUP::Fnote, "note  "));
    EXPECT_EQ(M4STR(items[FOLLOWUP::Fnote]), "note");
    EXPECT_THAT(TableRows(FollowUpTable, {FOLLOWUP::Fdesc, FOLLOWUP::Fnote}),
                ElementsAre("first|note", "second|"));

    // Another copy of the program deletes the record while this one is idle.
    D4RELEASE_RECORDS(CodeBaseSettings);
    // Opening the table again by name gives a second handle on the same file, which plays the part
    // of the other copy.
    EXPECT_TRUE(DeleteRecord(D4OPEN(CodeBaseSettings, FollowUpTable.name), first));
    EXPECT_FALSE(WriteFollowUpRecord({.title = "lost"}, items, Overwrite));
    EXPECT_FALSE(StoreNote(items, first, FOLLOWUP::Fnote, "lost"));
    // No record 99 exists, and a number beyond the table is refused just like a deleted record.
    EXPECT_FALSE(StoreNote(items, 99, FOLLOWUP::Fnote, "lost"));
    EXPECT_FALSE(WriteFollowUpRecord({.title = "lost"}, items, Overwrite));
    EXPECT_FALSE(DeleteRecord(items, 99));
    // Each of the five refusals above leaves one error, and the second row is not touched by any
    // of them.
    EXPECT_EQ(installation.takeErrors().size(), 5U);
    EXPECT_THAT(TableRows(FollowUpTable, {FOLLOWUP::Fdesc}), ElementsAre("second"));
}

TEST_F(Writers, AWatchOfATableHearsOfItsGoneRecordsInPlaceOfTheEngine) {
    fill(FollowUpTable, {FOLLOWUP::Fdesc}, {{"first"}, {"second"}});
    ASSERT_TRUE(WriteToDoRecord({.number = 1}, TableView(NowList), Append));
    const TableView items(FollowUpTable);
    const TableView tasks(NowList);
    const RecordNumber first = *items.begin();
    const RecordNumber task = *tasks.begin();
    std::vector<bool> heard;
    // The first function picks the tables the watch covers. The second is told whether a change
    // was refused because its record was gone.
    const GoneRecordWatch watch([](const std::string& table) { return table == FollowUpTable.name; },
                                [&](bool changeRefused) { heard.push_back(changeRefused); });

    D4RELEASE_RECORDS(CodeBaseSettings);
    EXPECT_TRUE(DeleteRecord(D4OPEN(CodeBaseSettings, FollowUpTable.name), first));
    EXPECT_TRUE(DeleteRecord(D4OPEN(CodeBaseSettings, NowList.name), task));
    EXPECT_FALSE(StoreNote(items, first, FOLLOWUP::Fnote, "lost"));
    EXPECT_TRUE(DeleteRecord(items, first)) << "what another program deleted is deleted";
    EXPECT_TRUE(installation.takeErrors().empty());
    // The refused note gives true. The deletion gives false, since it counts as done, but the
    // watch still learns that the record had already gone.
    EXPECT_THAT(heard, ElementsAre(true, false));

    // The to-do table is outside the watch, so this refusal is reported as an ordinary error and
    // the list of calls heard does not grow.
    EXPECT_FALSE(StoreNote(tasks, task, TODO::Tdstr, "lost"));
    EXPECT_THAT(installation.takeErrors(), ElementsAre("TODON.DFT no longer holds the record to be changed"));
    EXPECT_EQ(heard.size(), 2U);
}

TEST_F(Writers, CallsSortByTheTimeTheyHaveNow) {
    const TableView calls(PhoneListTable);
    // The keys become P01:00, N12:30, A11:00 and P03:45. The separate letter N puts the half hour
    // after noon behind the morning and ahead of one o'clock, which 12:30 with a P would not do.
    for (const char* time : {"01:00P", "12:30P", "11:00A", "03:45P"})
        ASSERT_TRUE(WritePhoneRecord({.date = "20270310", .time = time}, calls, Append));
    // Marks the call appended last, 03:45P, which is still the current record.
    ASSERT_TRUE(WriteFields(calls, Overwrite, {{PHONLIST::Tflg, 'Y'}, {PHONLIST::Tfax, "fax"}}));

    // Without a time the old key P03:45 must go too, or the call would keep its former place. The
    // blank key sorts first. The flag is cleared, while the fax number, which the writer does not
    // set, stays.
    ASSERT_TRUE(WritePhoneRecord({.date = "20270310"}, calls, Overwrite));
    EXPECT_THAT(TableRows(PhoneListTable, {PHONLIST::Ttmindex, PHONLIST::Tflg, PHONLIST::Tfax}),
                ElementsAre("||fax", "A11:00||", "N12:30||", "P01:00||"));
}

TEST_F(Writers, MergingReplacesOnlyTheEntryOfThatVerySlot) {
    const TableView day(ReminderDayTable);
    // The second 09:00A replaces the first, whereas 09:00P is a slot of its own. The entry without
    // a time matches none of them and sorts to the front.
    for (const auto& [time, text] :
         {std::pair("09:00A", "old"), {"09:00P", "late"}, {"09:00A", "new"}, {"", "key"}})
        ASSERT_TRUE(WriteAppointmentDayRecord({"20270310", time, text}, day, DayWriteMode::Merge));
    EXPECT_THAT(TableRows(ReminderDayTable, {APPDAY::App_Desc}), ElementsAre("key", "new", "late"));
}

TEST_F(Writers, TheClockLooksAgainUnlessThatKindOfReminderIsShowing) {
    for (const bool callShowing : {false, true}) {
        CallReminderShowing = callShowing;
        AppointmentReminderShowing = !callShowing;
        // Set again in each round, because the writes of the round before cleared one of them.
        CallScanValid = AppointmentScanValid = true;
        ASSERT_TRUE(WritePhoneRecord({}, TableView(PhoneListTable), Append));
        ASSERT_TRUE(WriteAppointmentDayRecord({}, TableView(ReminderDayTable), DayWriteMode::Merge));
        // A write clears the flag of its own kind, so that the clock scans that table again. While
        // a reminder of that kind is showing, the flag is left alone.
        EXPECT_EQ(CallScanValid, callShowing);
        EXPECT_EQ(AppointmentScanValid, !callShowing);
    }
}

} // namespace
} // namespace kv::test
