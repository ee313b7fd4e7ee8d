// What the reminders' buttons and keys do, and the face of the clock.
#include "platform/system/charset.h"
#include "platform/system/profile.h"
#include "shell/controls/boxes.h"
#include "shell/reminders/call_watch.h"
#include "tests/shell/reminders/reminder_fixture.h"
#include "tests/support/scripted_modem.h"

namespace kv::test {
namespace {

using namespace REMINTELE;
using namespace TIME_FIELDS;
using Reminder = ReminderTest;

TEST(HoldProposal, IsFiveMinutesOnWithinTheHourAndTheDay) {
    const auto at = [](int hour, int minute) { return hour * 60 + minute; };
    EXPECT_EQ(shell::ProposeHoldMinute(at(10, 40)), at(10, 45));
    // Five minutes on would be 11:02, so the proposal stops at the full hour. From 23:56 it would
    // pass midnight, and 23:59 is the last minute that still belongs to the day.
    EXPECT_EQ(shell::ProposeHoldMinute(at(10, 57)), at(11, 0));
    EXPECT_EQ(shell::ProposeHoldMinute(at(23, 56)), at(23, 59));
}

TEST_F(Reminder, TypingGoesNeitherToItsButtonsNorToItsNumberAndGoesOnAfterwards) {
    addCall("Ann", "09:30A");
    Enter(Today, "09:30A", {"Meeting"});
    startTicking();
    std::string note;
    call([&] {
        // The callback keeps the text and accepts it if it is not empty.
        EditNoteDialog(MainWindow, "Note", "",
                       [&](const std::string& text) { return !(note = text).empty(); });
    });
    type("Be");
    tickAt(9, 30);
    screenshot("call-reminder");
    // These keys belong to someone still typing when the reminder comes up, and it must ignore
    // them. The bursts span more than two seconds, although a quiet second is enough further down,
    // so the wait has to begin again with each key.
    for (int burst = 0; burst < 3; ++burst) {
        press("Tab L Space Return Esc");
        advance(700ms);
    }
    advance(1min);
    // Even after a quiet minute, a bare letter, Space or Return must neither press a button nor
    // change the number. Alt+L does answer the reminder.
    press("L Space Return");
    ASSERT_EQ(reminder(), "Ann");
    EXPECT_EQ(text(Number), "555-0100");
    EXPECT_EQ(text(REMINDER::Time), "09:30AM");

    advance(1s);
    press("Alt+L");
    screenshot("appointment-reminder");
    advance(1s);
    // The next reminder has just come up in place of the first and guards itself against stray
    // keys in the same way.
    press("Return S");
    ASSERT_EQ(reminder(), "Meeting");
    advance(1s);
    press("Tab Tab Return");
    type("fore");
    click(IDOK);
    // The note began with Be and goes on with fore, so its text and cursor survived both
    // reminders.
    EXPECT_EQ(note, "Before");
    EXPECT_THAT(TodaysSchedule(), ElementsAre("09:30A|Meeting|O"));
}

TEST_F(Reminder, ComesOverEveryToolAndGivesItTheFocusBack) {
    const std::vector<MainCommand> tools = {CMD_ADDRESS_BOOK,  CMD_TIME_PLANNER, CMD_TO_DO_LISTS,
                                            CMD_PHONE_LIST,    CMD_FOLLOW_UP,    CMD_WORLD_TIME,
                                            CMD_UNIT_CONVERTER};
    // The calls fall due one minute apart from 09:10, so each tool below meets a reminder of its
    // own. The minute counter has to start at the same value.
    for (std::size_t index = 0; index < tools.size(); ++index)
        addCall("Ann", Format("09:%dA", 10 + static_cast<int>(index)));
    startTicking();
    int minute = 10;
    for (const MainCommand tool : tools) {
        open(tool);
        // Taken after the tool has opened, so it is the tool's own focus that has to return.
        const Window focus = GetFocus();
        tickAt(9, minute++);
        EXPECT_EQ(clear(), "Ann") << tool;
        EXPECT_EQ(GetFocus(), focus) << tool;
    }
}

TEST_F(Reminder, AnOpenMenuGivesWay) {
    addCall("Ann", "09:30A");
    startTicking();
    press("Alt+O");
    tickAt(9, 30);
    advance(1s);
    // Had the menu stayed open, it would have taken this key and the call would not have been
    // cleared.
    press("Alt+L");
    EXPECT_THAT(calls(), ElementsAre("Ann|09:30A|O"));
    EXPECT_FALSE(ActiveModuleDialog);
}

TEST_F(Reminder, ACallIsHeldOnlyToALaterTimeAndKeepsItsNote) {
    addCall("Ann", "09:00A");
    addCall("Bob", "11:00A");
    startTicking();
    click(Note);
    EXPECT_EQ(caption(), "Ann");
    type("Ask for Tom ");
    click(IDOK);
    click(Hold);
    screenshot("hold-the-call");
    EXPECT_EQ(text(Hour) + ":" + text(Minute), "9:5");
    std::vector<std::string> minutes;
    // Presses near the top lead from 5 to 0 and on to 55, and one near the bottom leads back to 0,
    // so the minutes wrap round the hour both ways.
    for (const int y : {4, 4, FieldHeight - 4}) {
        click((*this)[MinuteSpin], {SpinBarWidth / 2, y});
        minutes.push_back(text(Minute));
    }
    EXPECT_THAT(minutes, ElementsAre("0", "55", "0")) << "59 is rounded down as the press ends";
    // Hours run from 1 to 12, so 0 is invalid, and so is 12:30 while the morning is chosen. 9:00
    // is a valid time but not a later one.
    for (const auto& [hour, minute, refusal] : {std::tuple("0", "4", "Invalid Time"),
                                                {"12", "30", "Invalid Time"},
                                                {"9", "0", "Cannot Reschedule for Elapsed Time"}}) {
        fill(Hour, hour);
        fill(Minute, minute);
        press("Esc Return");
        EXPECT_EQ(dismiss(), std::string("Caution: ") + refusal);
        EXPECT_EQ(focusedId(), Hour);
    }
    // The refusal left the focus on the hour, so this replaces the 9. The minute is still 0, and
    // with the afternoon chosen the call moves to 12:00P.
    type("12");
    click(Afternoon);
    click(IDOK);
    EXPECT_EQ(top(), MainWindow);
    EXPECT_THAT(TableRows(PhoneListTable, {PHONLIST::Ttime, PHONLIST::Ttmindex, PHONLIST::Tnote}),
                ElementsAre("11:00A|A11:00|", "12:00P|N12:00|Ask for Tom"));
}

TEST_F(Reminder, AHoldIsProposedFromTheCallsTimeAndRefusedWhenThatHasPassed) {
    addCall("Ann", "09:00A");
    startTicking();
    tickAt(9, 10);
    click(Hold);
    // The proposal is five minutes after the call's 9:00, not after the clock's 9:10, so it has
    // already passed and OK refuses it.
    EXPECT_EQ(text(Hour) + ":" + text(Minute), "9:5");
    click(IDOK);
    EXPECT_EQ(dismiss(), "Caution: Cannot Reschedule for Elapsed Time");
    fill(Minute, "15");
    click(IDOK);
    EXPECT_THAT(calls(), ElementsAre("Ann|09:15A|"));
}

TEST_F(Reminder, EscapeLeavesTheDaysLastCallAsItWasAndOneLeftUpOvernightIsHeldToToday) {
    // Selects the 24-hour clock in the Windows settings, so the reminder shows 23:59 without AM or
    // PM.
    WriteProfileString("intl", "iTime", "1");
    addCall("Ann", "11:59P");
    addCall("Bob", "11:59P");
    startTicking();
    tickAt(23, 59);
    EXPECT_EQ(text(REMINDER::Time), "23:59 ");
    click(Hold);
    // Leaving the hold gives up Ann's reminder without marking or moving her call, and Bob's, due
    // in the same minute, comes up next.
    press("Esc");
    advance(1s);
    EXPECT_EQ(reminder(), "Bob");

    // The third argument is the day: Bob's reminder has been up since the 10th. His hold is now
    // proposed from the present, 8:30 plus five minutes, because 11:59P would put the call off to
    // the end of the new day.
    tickAt(8, 30, 11);
    click(Hold);
    press("Return");
    tickAt(8, 35, 11);
    EXPECT_EQ(clear(), "Bob");
    EXPECT_THAT(calls(), ElementsAre("Ann|11:59P|", "Bob|08:35A|O"));
}

TEST_F(Reminder, DialsTheNumberAsEditedAndHangsUpOnClear) {
    ScriptedModem modem;
    modem.answerDialWith("");
    addCall("Ann", "09:00A");
    startTicking();
    fill(Number, " ");
    // A number of nothing but blanks cannot be dialled.
    EXPECT_FALSE(isEnabled(Dial));
    fill(Number, "4711");
    click(Dial); // No modem is set up yet.
    EXPECT_EQ(focusedId(), Number);

    ASSERT_TRUE(WriteParameters({{KVPARAM::ModemPort, 1}}));
    click(Dial);
    // The modem is reached in the background, so the test waits for the digits instead of
    // expecting them right after the click.
    waitUntil([&] { return modem.heard().find("4711") != std::string::npos; });
    click(Clear);
    // Clearing the call while the modem is still dialling has to end with the hang-up command.
    waitUntil([&] { return modem.heard().ends_with(modem.HangUp); });
    EXPECT_EQ(top(), MainWindow);
    EXPECT_THAT(calls(), ElementsAre("Ann|09:00A|O"));
}

TEST_F(Reminder, TheClockShowsTwelveHoursAndLightsItsDotAfterNoon) {
    start();
    const Window face = GetChildren(ToolbarWindow).front();
    // The digits take up 71 pixels and are centred in the face, 10 pixels from its top. The
    // positions below are counted from their upper left corner.
    const Point origin{(GetClientRect(face).width - 71) / 2, 10};
    const auto isLit = [&](int x, int y) {
        return pixel(face, {origin.x + x, origin.y + y}) == colour::Green;
    };
    tickAt(12, 0);
    EXPECT_FALSE(isLit(1, 0)) << "the hour begins with 1, which has no top bar";
    // The dot stays dark at 12:00 and is lit at 13:07. The hour then reads 01, and its 0 has the
    // top bar that the 1 lacked.
    EXPECT_FALSE(isLit(68, 2));
    tickAt(13, 7);
    EXPECT_TRUE(isLit(1, 0));
    EXPECT_TRUE(isLit(68, 2));
    // The two colons: lit at heights 3 and 8, dark between them and to the left.
    for (const int x : {18, 43})
        EXPECT_TRUE(isLit(x, 3) && isLit(x, 8) && !isLit(x - 1, 3) && !isLit(x, 5)) << x;
    screenshot("clock");

    // A tick draws again only the pairs that changed: here the seconds.
    for (const int pair : {0, 50})
        Canvas(face).fill({origin.x + pair + 1, origin.y + 3, 1, 1}, colour::Green);
    advance(1s);
    EXPECT_TRUE(isLit(1, 3));
    EXPECT_FALSE(isLit(51, 3));
}

TEST_F(Reminder, TheClockLeavesNoStrokeBehindAtAFractionalScale) {
    // Both variables are set before start, because Qt reads the scale when the application is
    // created.
    setenv("KORVANE_TEST_SCREEN", "1920x1080", 1);
    setenv("QT_SCALE_FACTOR", "1.5", 1);
    start();
    const Window face = GetChildren(ToolbarWindow).front();
    const Rect digits{(GetClientRect(face).width - 71) / 2 - 3, 8, 78, 17};
    // The minutes and the seconds step alike, so that one of the two pairs begins halfway into a pixel of
    // the screen, wherever the face lies.
    const std::vector<int> steps = {29, 30, 40, 41};
    std::map<int, std::string> painted;
    for (const int step : steps) {
        clock.set({2027, 3, 10, 9, step, step});
        // Forces a full repaint of each time, and the picture becomes the reference for the ticks
        // below.
        InvalidateWindow(face);
        settle();
        painted[step] = inkMap(face, digits, colour::Black);
    }

    // A tick draws again only the pairs that changed, over what the ticks before it left.
    for (const int step : steps) {
        // Sets the clock one second early and lets the tick reach the time of the reference. From
        // 29 to 30 both digits change, from 30 to 40 the first, from 40 to 41 the second. A stroke
        // left from the digits before would make the pictures differ.
        clock.set({2027, 3, 10, 9, step, step - 1});
        advance(1s);
        EXPECT_EQ(inkMap(face, digits, colour::Black), painted[step]) << Format("at 09:%d:%d", step, step);
    }
}

} // namespace
} // namespace kv::test
