// When reminders come, and when they do not.
#include "platform/system/charset.h"
#include "platform/system/files.h"
#include "shell/data/directory.h"
#include "shell/reminders/reminders.h"
#include "tests/shell/reminders/reminder_fixture.h"
#include "tests/support/cards.h"

#include <map>

namespace kv::test {
namespace {

using Schedule = ReminderTest;

// Plays 09:00 to 18:00 minute by minute and logs a reminder when a new window reaches the top. The
// entries cover both sides of each limit: a call one minute old at the start still comes, one two
// minutes old does not, and a call without a time stays silent.
TEST_F(Schedule, AWorkingDayBringsEveryReminderThatCanBeShownOnceAndNoOther) {
    for (const auto& [time, text] : {std::pair("08:00A", "Over"),
                                     {"09:30A", "Snoozed"},
                                     {"10:00A", "Unanswered"},
                                     {"11:00A", "Late snooze"},
                                     {"11:30A", "Clash"},
                                     {"12:30P", "Slept through"},
                                     {"02:00P", "Woken in time"},
                                     {"03:00P", "Hidden"},
                                     {"04:00P", "Last"}})
        Enter(Today, time, {text});
    // Entered for the day before but repeated daily, so it has to turn up today as well, at 16:55.
    Enter(planner::Yesterday, "05:00P", {"Daily", planner::Daily});
    Enter(Tomorrow, "09:00A", {"Tomorrow's"});
    for (const auto& [time, person] : {std::pair("08:58A", "Too early"),
                                       {"08:59A", "Just in time"},
                                       {"", "No time"},
                                       {"10:10A", "Waiting"},
                                       {"11:25A", "Held"},
                                       {"12:40P", "Asleep 1"},
                                       {"01:10P", "Asleep 2"},
                                       {"02:50P", "Left up"},
                                       {"02:50P", "Twin"}})
        addCall(person, time);
    addCall("Tomorrow's", "10:00A", Tomorrow);
    ASSERT_TRUE(contacts::MarkCallDone(TableView(PhoneListTable), addCall("Done", "09:10A")));
    // The clock watches today's calls, whatever day the phone list shows.
    const std::string filterDate = std::exchange(contacts::PhoneListFilterDate, Tomorrow);

    // What the user does instead of clearing a reminder at once, and when that one is away from the desk.
    const std::map<std::string, std::string> keys = {
        {"09:25", "Alt+S"}, {"09:27", "Alt+S"}, {"11:23", "Alt+S"}, {"11:25", "Alt+H Return"}};
    // While the user is away the loop leaves the reminder up, so later ones must wait behind it or
    // lapse.
    const auto isAway = [](const std::string& now) {
        return (now >= "09:55" && now < "10:25") || (now >= "10:55" && now < "11:23") ||
               (now >= "14:50" && now < "15:30");
    };
    start();
    std::vector<std::string> log;
    Window seen;
    // The step of 120 at 12:10 skips to 14:10, as if the machine had slept for two hours.
    for (int minute = 9 * 60; minute < 18 * 60; minute += minute == 12 * 60 + 10 ? 120 : 1) {
        const std::string now = Format("%02d:%02d", minute / 60, minute % 60);
        tickAt(minute / 60, minute % 60);
        // Several reminders can fall in one minute; each answer is followed by another second so
        // that the next can appear.
        for (advance(1s); !reminder().empty(); advance(1s)) {
            // The exchange compares the window seen last with the one on top now, so a reminder
            // left up for half an hour is logged once.
            if (std::exchange(seen, top()) != top())
                log.push_back(now + " " + reminder());
            if (isAway(now))
                break;
            advance(1s);
            // Held and Clash both come at 11:25, and the hold keys fit only the call, so Clash is
            // cleared instead.
            press(keys.contains(now) && reminder() != "Clash" ? keys.at(now) : "Alt+L");
        }
    }

    // Appointments come five minutes ahead and a snooze lasts two, which gives 09:25, 09:27 and
    // 09:29 for the one at 09:30. Late snooze, put off at 11:23, has run out by 11:25. After the
    // sleep the call waited for, Asleep 1, still comes, while Asleep 2 is passed over, as is Twin
    // behind Left up.
    EXPECT_THAT(log, ElementsAre("09:00 Just in time", "09:25 Snoozed", "09:27 Snoozed", "09:29 Snoozed",
                                 "09:55 Unanswered", "10:25 Waiting", "10:55 Late snooze", "11:25 Held",
                                 "11:25 Clash", "11:30 Held", "14:10 Asleep 1", "14:10 Woken in time",
                                 "14:50 Left up", "15:55 Last", "16:55 Daily"));
    // Unanswered was cleared at 10:25 and carries the mark O. Hidden lapsed behind the call left
    // up until 15:30, so it must keep its 0.
    EXPECT_THAT(TodaysSchedule(), testing::IsSupersetOf({"10:00A|Unanswered|O", "03:00P|Hidden|0"}));
    contacts::PhoneListFilterDate = filterDate;
}

TEST_F(Schedule, ACallHeldToALaterTimeComesAfterASuspendThatSkipsThatTime) {
    addCall("Ann", "10:00A");
    addCall("Bob", "10:10A");
    startTicking();
    tickAt(10, 0);
    ASSERT_EQ(reminder(), "Ann");
    click(REMINTELE::Hold);
    // Return accepts the time offered, five minutes on, and the new time goes into the phone list
    // itself.
    press("Return");
    ASSERT_THAT(calls(), ElementsAre("Ann|10:05A|", "Bob|10:10A|"));
    tickAt(10, 27); // The first tick after the machine wakes up.
    EXPECT_EQ(clear(), "Ann");
    EXPECT_EQ(reminder(), "") << "a call that was not held is passed over";
}

// Calls have no lead time, unlike appointments. Setting the clock to 10:04:58 puts the two ticks
// on either side of the full minute.
TEST_F(Schedule, ACallIsDueInTheMinuteOfItsTime) {
    addCall("Ann", "10:05A");
    startTicking();
    clock.set({2027, 3, 10, 10, 4, 58});
    advance(1s);
    EXPECT_EQ(reminder(), "") << "at 10:04:59";
    advance(1s);
    EXPECT_EQ(clear(), "Ann") << "at 10:05:00";
}

TEST_F(Schedule, ChangesAreNoticedAndAQuietTickOpensNoTable) {
    start();
    const RecordNumber gone = addCall("Deleted", "09:10A");
    const RecordNumber elsewhere = addCall("Made elsewhere", "09:12A");
    Enter(Today, "10:00A", {"Cancelled"});
    // The clock must have seen all three entries before they are deleted or marked; otherwise the
    // test would not show that it drops what it already waits for.
    advance(1s);
    ASSERT_TRUE(contacts::DeleteCall(TableView(PhoneListTable), gone));
    ASSERT_TRUE(planner::DeleteAppointment(planner::At(Today, "10:00A")));
    tickAt(9, 11);
    // The mark is written straight into the record instead of through MarkCallDone, so the clock
    // has to notice the change in the table.
    ASSERT_TRUE(StoreFields(TableView(PhoneListTable), elsewhere, {{PHONLIST::Tflg, 'O'}}));
    tickAt(9, 12);
    // Five minutes before 10:00, when the deleted appointment would have come.
    tickAt(9, 55);
    EXPECT_EQ(reminder(), "");

    // Its time is 25 minutes gone when it is entered, so it stays silent until the clock is set
    // back below.
    addCall("Already past", "09:30A");
    addCall("New call", "10:20A");
    Enter(Today, "10:30A", {"New appointment"});
    advance(1s);
    // With this directory an attempt to open a table would end in an error message. The main
    // window still on top at 10:19 shows that the tick opened none.
    const std::string directory = std::exchange(CodeBaseSettings.directory, "C:\\NOWHERE");
    tickAt(10, 19);
    EXPECT_EQ(top(), MainWindow);
    CodeBaseSettings.directory = directory;
    tickAt(10, 25);
    EXPECT_EQ(clear(), "New call");
    EXPECT_EQ(clear(), "New appointment");

    tickAt(9, 29); // The computer's clock is set back.
    tickAt(9, 30);
    EXPECT_EQ(clear(), "Already past");
}

// Saving Lunch makes the clock look at the appointments again while Meeting is still unmarked and
// due. That look must not bring Meeting back before its two minutes are over at 09:27.
TEST_F(Schedule, ASnoozeHoldsWhenAnotherAppointmentIsSaved) {
    Enter(Today, "09:30A", {"Meeting"});
    startTicking();
    tickAt(9, 25);
    ASSERT_EQ(reminder(), "Meeting");
    advance(1s);
    press("Alt+S");
    Enter(Today, "11:00A", {"Lunch"});
    advance(1s);
    EXPECT_EQ(reminder(), "");
    tickAt(9, 27);
    EXPECT_EQ(clear(), "Meeting");
}

// The slot changes after the clock has already looked at Meeting. At 10:54, 54 minutes after its
// beginning, the appointment can only come if its window follows the new 60 minutes.
TEST_F(Schedule, ANewSlotLengthMovesTheEndOfTheNextAppointmentsWindow) {
    Enter(Today, "10:00A", {"Meeting"});
    startTicking();
    open(CMD_SETUP);
    press("T Down Return");
    ASSERT_EQ(ReadParameterInt(KVPARAM::SlotLength), 60);
    tickAt(10, 54);
    EXPECT_EQ(clear(), "Meeting");
}

// A call that was waited for survives a sleep within the day, but not one across midnight: the
// 23:00 call is dropped at 00:01, while the new day's call of one minute before still comes.
TEST_F(Schedule, AfterMidnightOnlyTheNewDayCounts) {
    Enter(Today, "08:00A", {"Missed yesterday"});
    addCall("Slept through yesterday", "11:00P");
    addCall("Midnight", "00:00A", Tomorrow);
    addCall("No time", "", Tomorrow);
    addCall("Morning", "08:00A", Tomorrow);
    startTicking();
    tickAt(0, 1, 11);
    EXPECT_EQ(clear(), "Midnight");
    EXPECT_EQ(reminder(), "");
    Enter(Tomorrow, "08:30A", {"Entered at night"});
    tickAt(8, 0, 11);
    EXPECT_EQ(clear(), "Morning");
    EXPECT_EQ(reminder(), "");
    tickAt(8, 25, 11);
    EXPECT_EQ(clear(), "Entered at night");
}

// Each table reports its failure once, and the tick at 09:04 adds no further message. Ann falls
// due while the tables are out of reach, so the scan that succeeds at 09:05 must still reach back
// to her.
TEST_F(Schedule, AFailedScanIsTriedAgainWithoutLosingWhatFellDueMeanwhile) {
    startTicking();
    addCall("Ann", "09:04A");
    Enter(Today, "09:00A", {"Meeting"});
    const std::string directory = std::exchange(CodeBaseSettings.directory, "C:\\NOWHERE");
    advance(1s);
    EXPECT_THAT(dismiss(), testing::HasSubstr("PHONLIST"));
    EXPECT_THAT(dismiss(), testing::HasSubstr("APPDAY"));
    tickAt(9, 4);
    EXPECT_EQ(top(), MainWindow);

    CodeBaseSettings.directory = directory;
    tickAt(9, 5);
    EXPECT_EQ(clear(), "Ann");
    EXPECT_EQ(clear(), "Meeting");
}

TEST_F(Schedule, AReminderWhoseMarkCannotBeWrittenStillGoes) {
    addCall("Ann", "09:00A");
    Enter(Today, "09:00A", {"Meeting"});
    startTicking();
    // Writes fail for as long as this object lives, so it has to stay in scope until the last
    // check.
    const FailingDisk full;
    for (const char* subject : {"Ann", "Meeting"}) {
        EXPECT_EQ(clear(), subject);
        EXPECT_THAT(dismiss(), testing::StartsWith("CODEBASE ERROR"));
    }
    // Both entries are still unmarked in their tables, so the clock itself must remember that they
    // were answered.
    advance(1s);
    EXPECT_EQ(top(), MainWindow);
}

TEST_F(Schedule, TheEndOfTheSessionMarksNothing) {
    Enter(Today, "09:00A", {"Meeting"});
    startTicking();
    ASSERT_EQ(reminder(), "Meeting");
    endSession();
    addCall("Ann", "09:00A");
    startTicking();
    // Opens the hold but does not confirm it; the session ends with that question unanswered, and
    // the call must keep 09:00.
    click(REMINTELE::Hold);
    endSession();
    EXPECT_THAT(calls(), ElementsAre("Ann|09:00A|"));
    EXPECT_THAT(TodaysSchedule(), ElementsAre("09:00A|Meeting|0"));
}

TEST_F(Schedule, NothingIsRaisedDuringAReorganizationAndAfterwardsTheRightCallIsCleared) {
    startTicking();
    // A deleted record ahead of Ann and Bob lets the reorganization shift their record numbers. A
    // number remembered from before could then mark Bob in place of Ann.
    const RecordNumber gone = addCall("Deleted", "08:00A");
    addCall("Ann", "09:30A");
    addCall("Bob", "09:45A");
    ASSERT_TRUE(contacts::DeleteCall(TableView(PhoneListTable), gone));
    advance(1s);
    open(CMD_REORGANIZE);
    dismiss();
    {
        // Reminders are held back until this object is destroyed at the end of the block; the next
        // tick then brings Ann, one minute late.
        const shell::ReminderPause asWhileItRuns;
        tickAt(9, 31);
        EXPECT_EQ(reminder(), "");
    }
    advance(1s);
    EXPECT_EQ(clear(), "Ann");
    EXPECT_THAT(calls(), ElementsAre("Ann|09:30A|O", "Bob|09:45A|"));
}

TEST_F(Schedule, ADueReorganizationThatMeetsADamagedTableStillLetsTheRemindersGoOn) {
    addCall("Ann", "09:30A");
    Enter(Today, "10:00A", {"Meeting"});
    // A birthday on the test's date, 10 March, makes the start end in the birthday list, which
    // keeps it unfinished while 09:30 passes.
    AddCards("CARD", {{.Name = "Carl Cole", .Br_Date = "19710310"}});
    ASSERT_TRUE(WriteFile(DataPath("APREP.DFT"), "garbled"));
    start(); // The day's first start reorganizes.
    const std::string damaged = "CODEBASE ERROR: APREP.DFT is damaged: it ends too early.";
    EXPECT_EQ(dismiss(), damaged);
    EXPECT_EQ(dismiss(), "Error: Cannot Open Database File APREP");
    EXPECT_EQ(dismiss(), damaged) << "today's schedule needs the repeats";
    ASSERT_EQ(caption(), "Birthday & Anniversary List");
    tickAt(9, 30);
    EXPECT_EQ(caption(), "Birthday & Anniversary List") << "no reminder until the start is done";
    press("Alt+C");
    advance(1s);
    EXPECT_EQ(clear(), "Ann");
    tickAt(9, 55);
    EXPECT_EQ(clear(), "Meeting");
}

TEST_F(Schedule, WaitingForAnotherCopysLockDelaysOnlyTheRemindersOfThatTable) {
    start();
    const RecordNumber ann = addCall("Ann", "09:10A");
    Enter(Today, "09:30A", {"Meeting"});
    advance(1s);
    // Settings of its own make this a second user of the same files, so its lock on Ann's record
    // stands in the way of the running program.
    EngineSettings otherCopy{.directory = CodeBaseSettings.directory};
    const OwnedTable locked = D4OPEN(otherCopy, PhoneListTable.name);
    ASSERT_EQ(D4GO(locked, ann), R4SUCCESS);
    tickAt(9, 10);
    tickAt(9, 25);
    advance(1s);
    EXPECT_EQ(clear(), "Meeting");
    D4UNLOCK(locked);
    // Ann is now 15 minutes late but was only waiting for the lock, so the first tick after its
    // release must bring her.
    advance(1s);
    EXPECT_EQ(clear(), "Ann");
    EXPECT_EQ(reminder(), "");
}

} // namespace
} // namespace kv::test
