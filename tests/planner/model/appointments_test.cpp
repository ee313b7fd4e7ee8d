/*
 * Checks how appointments are stored: singles and series in tables of their own, and a schedule of
 * today's reminders derived from both. The tests enter, move or delete through the model's
 * functions and then compare all the tables concerned, since a change to one must be followed by
 * the others. Some run the same operation against a failing disk or a kill, others with a slot
 * that was read too early.
 */
#include "shell/data/reminder_flags.h"
#include "tests/planner/model/diary_fixture.h"

namespace kv::planner {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Appointments : testing::Test {
    test::Installation installation;
};

// Sets the flag that a reminder already given leaves in today's schedule. The row must exist, so
// the entry has to be made first.
void MarkReminded(const std::string& time) {
    const TableView rows(ReminderDayTable);
    ASSERT_EQ(X4SEEK(rows, SlotKey(Today, time)), R4SUCCESS);
    ASSERT_TRUE(StoreFields(rows, D4RECNO(rows), {{APPDAY::App_Flg, RemindedFlag}}));
}

TEST_F(Appointments, ASingleHidesASeriesAndTheRarerSeriesHidesTheOther) {
    Enter(Tomorrow, "10:00A", {"Anniversary", Yearly});
    Enter(Yesterday, "10:00A", {"Stand-up", Daily});
    Enter(Today, "10:00A", {"Dentist"});

    // All three cover 10:00A. The single wins on its own day, the yearly series wins over the
    // daily one on the 11th, and the 12th has only the daily one left.
    EXPECT_EQ(At(Today, "10:00A").description, "Dentist");
    EXPECT_EQ(At(Tomorrow, "10:00A").description, "Anniversary");
    EXPECT_EQ(At("20270312", "10:00A").description, "Stand-up");
    EXPECT_EQ(At("20270312", "10:00P").use, SlotUse::Free);
}

TEST_F(Appointments, ChangingASeriesMovesItsStart) {
    Enter(Yesterday, "10:00A", {"Stand-up", Daily});
    Enter(Tomorrow, "10:00A", {"Review", Weekly});
    // There is still one series. It now starts on the 11th, so today, before its start, has
    // nothing.
    EXPECT_THAT(Series(), ElementsAre("20270311|10:00A|Review|5"));
    EXPECT_THAT(TodaysSchedule(), IsEmpty());
}

TEST_F(Appointments, ASlotTakesANewEntryAfterADeletionWhetherOrNotItsTableStayedOpen) {
    for (const bool keptOpen : {true, false}) {
        std::optional<PlannerTables> open;
        if (keptOpen)
            open.emplace();
        Enter(Today, "09:00A", {"First"});
        ASSERT_TRUE(DeleteAppointment(At(Today, "09:00A")));
        Enter(Today, "09:00A", {"Second"});
        open.reset();
        EXPECT_THAT(Singles(), ElementsAre("20270310|09:00A|Second"));
        EXPECT_THAT(TodaysSchedule(), ElementsAre("09:00A|Second|0"));
        ASSERT_TRUE(DeleteAppointment(At(Today, "09:00A")));
    }
}

TEST_F(Appointments, ASlotTakenMeanwhileIsNotFilledTwice) {
    // Read while the slot was free and used after it was taken. The save has to look at the table
    // again instead of trusting what the slot says.
    Slot stale = At(Today, "09:00A");
    Enter(Today, "09:00A", {"Theirs"});
    EXPECT_FALSE(SaveAppointment(stale, {"Mine"}));
    EXPECT_EQ(installation.takeErrors().size(), 1U);
    EXPECT_THAT(Singles(), ElementsAre("20270310|09:00A|Theirs"));
}

TEST_F(Appointments, ADayHasOneKeyAppointmentWhoseTwinGoesWithIt) {
    Enter(Today, "09:00A", {.description = "Bank", .isKey = true});
    Enter(Today, "11:00A", {.description = "Board", .isKey = true});
    Enter(Tomorrow, "11:00A", {"Board"});
    EXPECT_EQ(KeyDescription(Today), "Board");
    EXPECT_FALSE(At(Today, "09:00A").isKey);
    EXPECT_FALSE(At(Tomorrow, "11:00A").isKey);

    // Four ways in which an appointment stops being the day's key: saved without the mark,
    // deleted, moved, or turned into a series. A move does not carry the key to the new day
    // either.
    const std::vector<std::function<void()>> endings = {
        [] { Enter(Today, "11:00A", {"Board"}); },
        [] { ASSERT_TRUE(DeleteAppointment(At(Today, "11:00A"))); },
        [] {
            ASSERT_EQ(RescheduleAppointment(At(Today, "11:00A"), Tomorrow, "03:00P"),
                      RescheduleResult::Moved);
        },
        [] {
            Enter(Today, "11:00A", {"Board", Weekly});
        },
    };
    for (const auto& end : endings) {
        Enter(Today, "11:00A", {.description = "Board", .isKey = true});
        end();
        EXPECT_EQ(KeyDescription(Today), "");
        EXPECT_EQ(KeyDescription(Tomorrow), "");
    }
}

TEST_F(Appointments, AKillNeverLosesASingleThatIsBecomingASeries) {
    Enter(Today, "09:00A", {"Swim"});
    const auto before = test::Snapshot(test::Installation::Directory);
    // Each round kills the change one step later, until a run gets to its end and the loop stops.
    // After a kill at any step the slot must still show Swim, so the series has to be stored
    // before the single goes.
    for (int step = 0; test::RunUntilKilled(step, [] { Enter(Today, "09:00A", {"Swim", Weekly}); }); ++step) {
        EXPECT_EQ(At(Today, "09:00A").description, "Swim") << step;
        // The next round needs the single again, not what the killed run left behind.
        test::Restore(test::Installation::Directory, before);
    }
    EXPECT_THAT(Singles(), IsEmpty());
    EXPECT_THAT(Series(), ElementsAre("20270310|09:00A|Swim|5"));
}

TEST_F(Appointments, TryingAgainAfterAFailureStoresNothingTwice) {
    Slot slot = At(Today, "09:00A");
    {
        // The write to the day's schedule fails, and the save as a whole reports failure. The
        // second try with the same slot must leave one series, whether or not the first had stored
        // it.
        const test::FailingDisk disk(0, "APPDAY");
        EXPECT_FALSE(SaveAppointment(slot, {"Swim", Daily}));
        EXPECT_FALSE(installation.takeErrors().empty());
    }
    EXPECT_TRUE(SaveAppointment(slot, {"Swim", Daily}));
    EXPECT_THAT(Series(), ElementsAre("20270310|09:00A|Swim|6"));
    EXPECT_THAT(TodaysSchedule(), ElementsAre("09:00A|Swim|6"));
}

TEST_F(Appointments, TodaysScheduleFollowsASeriesFromAnotherDaysPage) {
    Enter(Yesterday, "10:00A", {"Stand-up", Daily});
    EXPECT_THAT(TodaysSchedule(), ElementsAre("10:00A|Stand-up|6"));
    Enter(Yesterday, "10:00A", {"Huddle", Daily});
    EXPECT_THAT(TodaysSchedule(), ElementsAre("10:00A|Huddle|6"));

    MarkReminded("10:00A");
    Enter(Tomorrow, "10:00A", {"Dentist"});
    // The O is the flag set above. A single on tomorrow's page does not concern today, so today's
    // row must keep it, or the reminder would come twice.
    EXPECT_THAT(TodaysSchedule(), ElementsAre("10:00A|Huddle|O"));

    // Set by hand so that the deletion can be seen to reset it.
    AppointmentScanValid = true;
    ASSERT_TRUE(DeleteAppointment(At(Yesterday, "10:00A")));
    EXPECT_THAT(TodaysSchedule(), IsEmpty());
    EXPECT_FALSE(AppointmentScanValid);
}

TEST_F(Appointments, MovingOrDeletingASingleUncoversTodaysSeries) {
    Enter(Yesterday, "10:00A", {"Stand-up", Daily});
    Enter(Yesterday, "11:00A", {"Coffee", Daily});
    Enter(Today, "10:00A", {"Dentist", NoRepeat, '4', "Bring the form"});

    // Coffee is a series, so its slot at 11:00A counts as free for a single. Dentist leaves 10:00A
    // to Stand-up, covers Coffee, and takes its category and note along.
    ASSERT_EQ(RescheduleAppointment(At(Today, "10:00A"), Today, "11:00a"), RescheduleResult::Moved);
    EXPECT_THAT(TodaysSchedule(), ElementsAre("10:00A|Stand-up|6", "11:00A|Dentist|0"));
    EXPECT_EQ(At(Today, "11:00A"),
              (AppointmentBuffer{Today, "11:00A", "Dentist", '0', '4', "Bring the form"}));

    ASSERT_TRUE(DeleteAppointment(At(Today, "11:00A")));
    EXPECT_THAT(TodaysSchedule(), ElementsAre("10:00A|Stand-up|6", "11:00A|Coffee|6"));
}

TEST_F(Appointments, ReschedulingTakesOnlyARealFreeSlotFromTodayOn) {
    using enum RescheduleResult;
    // When a target is refused, the entry must still be at 10:00A, the default of stored. Accepted
    // are the entry's own slot, a dot for the colon, a small letter and a trailing blank; 14:30 is
    // stored as 02:30P. Refused are times between slots such as 09:15A, and ones not written for
    // the clock in use, such as 09:30 without its letter.
    const struct {
        bool use24Hours;
        std::string date, typed;
        RescheduleResult result;
        std::string stored = "10:00A";
    } cases[] = {
        {false, Today, "10:00A", Moved},
        {false, Today, "08:00A", Moved, "08:00A"},
        {false, Today, "06.00p", Moved, "06:00P"},
        {true, Today, "14:30", Moved, "02:30P"},
        {true, Today, "12:00 ", Moved, "12:00P"},
        {false, Tomorrow, "09:00A", Occupied},
        {false, Yesterday, "10:00A", InvalidTarget},
        {false, Today, "06:30P", InvalidTarget},
        {false, Today, "09:15A", InvalidTarget},
        {false, Today, "09:60A", InvalidTarget},
        {false, Today, "13:00A", InvalidTarget},
        {false, Today, "12:30A", InvalidTarget},
        {false, Today, "00:30P", InvalidTarget},
        {false, Today, "09:30", InvalidTarget},
        {true, Today, "9:30", InvalidTarget},
        {true, Today, "33:00", InvalidTarget},
    };
    Enter(Tomorrow, "09:00A", {"Other"});
    for (const auto& [use24Hours, date, typed, result, stored] : cases) {
        Use24HourClock = use24Hours;
        Enter(Today, "10:00A", {"Dentist"});
        EXPECT_EQ(RescheduleAppointment(At(Today, "10:00A"), date, typed), result) << typed;
        EXPECT_THAT(Singles(), ElementsAre(Today + "|" + stored + "|Dentist", "20270311|09:00A|Other"));
        ASSERT_TRUE(DeleteAppointment(At(Today, stored)));
    }
    // Here the day begins at midnight, so hour 0 lies within it, and still the text 00:00A is
    // refused.
    EXPECT_FALSE(IsValidRescheduleTarget({{0, 0}, {18, 0}, 30}, "00:00A", Today));
}

TEST_F(Appointments, TheDayScheduleIsBuiltOnceADayAndAgainAfterAKill) {
    Enter(Today, "09:00A", {"Stale"});
    Enter(Tomorrow, "09:00A", {"Dentist"});
    Enter(Tomorrow, "09:15A", {"Between slots"});
    Enter(Today, "02:00P", {"Walk", Daily});
    installation.clock.advance(std::chrono::hours(24));

    const auto before = test::Snapshot(test::Installation::Directory);
    const auto build = [] { ASSERT_TRUE(BuildDaySchedule(DaySchedule::Reminders, Tomorrow)); };
    for (int step = 0; test::RunUntilKilled(step, build); ++step) {
        build();
        // Yesterday's Stale is gone and 09:15A is left out, as it is no slot. The rows follow the
        // time as text, which puts 02:00P before 09:00A.
        EXPECT_THAT(TodaysSchedule(), ElementsAre("02:00P|Walk|6", "09:00A|Dentist|0")) << step;
        test::Restore(test::Installation::Directory, before);
    }

    // With slots of 15 minutes a new build would add the entry at 09:15A. The count stays at 2
    // because the day's schedule is already built, although the new slot length is taken over.
    ASSERT_TRUE(WriteParameters({{KVPARAM::SlotLength, 15}}));
    build();
    EXPECT_EQ(TodaysSchedule().size(), 2U);
    EXPECT_EQ(SlotMinutes, 15);
}

TEST_F(Appointments, TheGlanceTableGathersDaysInTimeOrder) {
    Enter(Today, "01:00P", {"Call", NoRepeat, '1'});
    Enter(Today, "12:30P", {"Lunch", Daily, '8'});
    Enter(Today, "11:00A", {"Post"});
    ASSERT_TRUE(CreateGlanceDayTable());
    for (const std::string& date : {Today, Tomorrow})
        ASSERT_TRUE(BuildDaySchedule(DaySchedule::Glance, date, ScheduleStart::KeepRows));
    // The letter stands in front so that the text sorts by time of day: A for the morning, N for
    // the hour after noon, P for the rest.
    EXPECT_THAT(
        test::TableRows(GlanceDayTable, {GLNDAY::App_Date, GLNDAY::App_InTm, GLNDAY::App_Cat}),
        ElementsAre("20270310|A11:00|0", "20270310|N12:30|8", "20270310|P01:00|1", "20270311|N12:30|8"));
    // Building for the glance must not record its date as that of the reminders' schedule.
    EXPECT_NE(ReadParameterText(KVPARAM::ScheduleDate), Tomorrow);
}

TEST_F(Appointments, ThePurgeTakesOldSinglesAndTheirTwinsOnly) {
    // Ninety days before 1 April is 1 January: 31 + 28 + 31. An entry of exactly that age goes and
    // one of 2 January stays. Series are kept however old their start is.
    installation.clock.set({2027, 4, 1, 9, 0, 0});
    ASSERT_TRUE(WriteParameters({{KVPARAM::DaysKept, 90}}));
    Enter("20261231", "09:00A", {"Older"});
    Enter("20270101", "09:00A", {.description = "Just old enough", .isKey = true});
    Enter("20270102", "09:00A", {"Kept"});
    Enter("20200101", "10:00A", {"Series", Yearly});
    ASSERT_TRUE(PurgeExpiredAppointments());
    EXPECT_THAT(Singles(), ElementsAre("20270102|09:00A|Kept"));
    EXPECT_EQ(Series().size(), 1U);
}

} // namespace
} // namespace kv::planner
