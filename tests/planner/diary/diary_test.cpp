/*
 * Works the diary of one day through its window and compares the tables, and at times the screen,
 * with what was done. Most tests store appointments first, open the diary on today's 09:00 slot
 * and go on by keyboard from there, so each key counts from that slot. Single appointments and
 * repeating series are read separately, as a change of the repetition moves an entry from one to
 * the other. Failures of the disk and of an index must leave both the tables and the typed text as
 * they were.
 */
#include "planner/model/day_events.h"
#include "platform/system/files.h"
#include "platform/system/profile.h"
#include "resources/time_planner.h"
#include "shell/data/directory.h"
#include "shell/support/dates.h"
#include "tests/planner/model/diary_fixture.h"
#include "tests/support/desk/desk.h"

namespace kv::planner {
namespace {

using namespace DIARY;
using testing::ElementsAre;
using testing::IsEmpty;

class DiaryWindow : public test::DeskTest {
protected:
    /// Today, on the slot of 09:00.
    void openDiary() {
        open(CMD_TIME_PLANNER);
        press("Return");
    }
    std::string selectedTime() const { return ListSelectedText((*this)[Slots]); }
    std::vector<int> enabledButtons() const {
        std::vector<int> enabled;
        // The buttons are asked in this fixed order, which is the order the expected lists must
        // have.
        for (const int button : {Insert, Delete, ToDo, FollowUp, Reschedule, Note}) {
            if (isEnabled(button))
                enabled.push_back(button);
        }
        return enabled;
    }
};

TEST_F(DiaryWindow, AKeyAppointmentIsEnteredByKeyboardAlone) {
    openDiary();
    // Slots are 30 minutes long by default, so one Down leads from 09:00 to 09:30.
    press("Down Return");
    EXPECT_EQ(caption(), "Appointment for 03/10/27 at 09:30 AM");
    EXPECT_FALSE(isEnabled(IDOK));
    type("Board meeting");
    press("Tab");
    type("Bring the figures");
    press("Alt+C Down Alt+K");
    screenshot("appointment");
    press("Return");

    EXPECT_EQ(At(Today, "09:30A"),
              (AppointmentBuffer{Today, "09:30A", "Board meeting", NoRepeat, '1', "Bring the figures"}));
    // The key mark is no part of the stored appointment compared above. It shows in the day's key
    // description.
    EXPECT_EQ(KeyDescription(Today), "Board meeting");
    EXPECT_THAT(TodaysSchedule(), ElementsAre("09:30A|Board meeting|0"));
    EXPECT_EQ(focusedId(), Slots);
    EXPECT_EQ(selectedTime(), "09:30A");

    // Turning the appointment into a series takes its note and category away and moves it out of
    // the singles, so that it does not appear twice.
    press("Return Alt+F Down Down");
    EXPECT_FALSE(isEnabled(APPCH::Note));
    EXPECT_TRUE(IsChecked((*this)[APPCH::RegularChoice]));
    press("Return");
    EXPECT_THAT(Singles(), IsEmpty());
    EXPECT_THAT(Series(), ElementsAre("20270310|09:30A|Board meeting|5"));
}

TEST_F(DiaryWindow, TheButtonsFollowWhatTheSlotHolds) {
    // With this end of the day the last slot, 10:00, is two rows below the first selected one.
    ASSERT_TRUE(WriteParameters({{KVPARAM::DayEnd, "10:00A"}}));
    ASSERT_TRUE(StoreDayEntry(Today, HolidayKind, "Founders' Day"));
    ASSERT_TRUE(StoreDayEntry(Today, EventKind, "Spring fair"));
    Enter(Today, "09:30A", {"Dentist", NoRepeat, FollowUpCategory, "Ask about the crown"});
    Enter(Yesterday, "10:00A", {"Stand-up", Daily, '1'});
    openDiary();
    // The slot of 09:00 is empty. It offers the lists to take an entry from, but nothing that
    // needs an appointment.
    EXPECT_THAT(enabledButtons(), ElementsAre(Insert, ToDo, FollowUp));
    press("Down");
    screenshot("diary");
    EXPECT_THAT(enabledButtons(), ElementsAre(Insert, Delete, Reschedule, Note));
    press("Down");
    // The 10:00 slot is filled by yesterday's daily series, which can be deleted but neither
    // rescheduled nor given a note here.
    EXPECT_THAT(enabledButtons(), ElementsAre(Insert, Delete));
    // Below the last slot no button is enabled, and Return opens no editor.
    press("Down Return");
    EXPECT_THAT(enabledButtons(), IsEmpty());
    EXPECT_EQ(focusedId(), Slots);
}

TEST_F(DiaryWindow, ARowsColumnsStandAfterTheWidthsOfTheirWidestTexts) {
    ASSERT_TRUE(WriteParameters({{KVPARAM::DayEnd, "10:00A"}}));
    Enter(Today, "09:30A", {"Dentist", NoRepeat, FollowUpCategory});
    Enter(Yesterday, "10:00A", {"Stand-up", Daily, FollowUpCategory});
    openDiary();
    const auto width = [](std::string_view text) { return TextWidth(SystemFont, text); };
    // The columns are worked out from the font's own widths, so the test holds for whichever
    // system font is in use.
    const int time = width("W") + 4;
    const int category = width("W") + width("000000W") + 6;
    const int description = category + width("WFollow-up") + 2;
    // With the day beginning at 08:00, row 3 is 09:30 with the single appointment and row 4 is
    // 10:00 with the series. The series has ink at 2, in front of the time column.
    const struct {
        int row, x;
    } cases[] = {{3, time}, {3, category}, {3, description}, {4, 2}, {4, category}, {4, description}};
    // The search begins 3 pixels before the expected place, so a text drawn slightly too far left
    // is noticed as well as one too far right.
    for (const auto& [row, x] : cases)
        EXPECT_EQ(rowInkFrom(Slots, row, x - 3, colour::LightCyan), x) << "row " << row;
}

TEST_F(DiaryWindow, OpensScrolledToThePresentAndKeepsItsPlaceThroughAChange) {
    ASSERT_TRUE(WriteParameters({{KVPARAM::SlotLength, 15}}));
    clock.set({2027, 3, 10, 10, 20, 0});
    openDiary();
    const Window list = (*this)[Slots];
    // 10:20 falls into the slot that begins at 10:15. The list is scrolled so that one earlier
    // slot stays visible above it.
    EXPECT_EQ(selectedTime(), "10:15A");
    EXPECT_EQ(ListText(list, ListTopRow(list)), "10:00A");
    // The editor is opened two slots further down and cancelled. Filling the list again must not
    // scroll it.
    press("Down Down Return Esc");
    EXPECT_EQ(ListText(list, ListTopRow(list)), "10:00A");

    press("F3");
    EXPECT_EQ(text(DateText), " Thursday   Mar 11, 2027");
    // Another day has no present time and opens at its first slot. Back on today the selection is
    // 10:15 again, not the 10:45 that was left.
    EXPECT_EQ(selectedTime(), "08:00A");
    click(PreviousDay);
    EXPECT_EQ(selectedTime(), "10:15A");
}

TEST_F(DiaryWindow, ASlotIsDeletedAndEnteredAgainBeforeAndAfterARestart) {
    Enter(Today, "09:00A", {"First"});
    // The second round starts the program anew on the same tables, so it deletes the "Second" that
    // the first round wrote.
    for (const std::string description : {"Second", "Third"}) {
        start();
        openDiary();
        press("Alt+D Esc");
        EXPECT_EQ(Singles().size(), 1U);
        // The first Return confirms the deletion and the second opens the editor on the slot that
        // is now free.
        press("Alt+D Return Return");
        type(description);
        press("Return");
        EXPECT_THAT(Singles(), ElementsAre("20270310|09:00A|" + description));
    }
}

// Two appointments are needed to see that the note is written to the selected one and leaves the
// other's empty. The blanks at the end of the note are cut off.
TEST_F(DiaryWindow, ANoteLandsInItsOwnAppointment) {
    Enter(Today, "09:00A", {"Dentist"});
    Enter(Today, "11:00A", {"Bank"});
    openDiary();
    press("Alt+N");
    EXPECT_EQ(caption(), "Appointment Note");
    type("Fasting  ");
    click(IDOK);
    EXPECT_THAT(test::TableRows(AppointTable, {APPOINT::App_Note}), ElementsAre("Fasting", ""));
}

TEST_F(DiaryWindow, TheEditorStaysOpenWhenTheDiskRefuses) {
    openDiary();
    press("Return");
    type("Dentist");
    {
        // The disk fails until the end of this block. The second Return, after it, saves the text
        // that the editor has kept.
        const test::FailingDisk disk;
        press("Return");
        EXPECT_THAT(dismiss(), testing::StartsWith("CODEBASE ERROR"));
    }
    EXPECT_EQ(text(APPCH::Description), "Dentist");
    press("Return");
    EXPECT_THAT(Singles(), ElementsAre("20270310|09:00A|Dentist"));
}

TEST_F(DiaryWindow, NothingIsWrittenToADamagedTableUntilReorganizeRebuildsIt) {
    // A day each from today, for an index of five leaves of 39 or 40 days under one root.
    for (int day = 0; day < 200; ++day)
        Enter(AddDays(Today, day), "09:00A", {"Visit"});
    start();
    // Takes the bytes of all four files of the table, so that a later comparison shows a change in
    // any of them. The index is at position 2.
    const auto tableFiles = [] {
        std::vector<std::optional<std::string>> files;
        for (const char* extension : {".DFT", ".DBT", ".DXT", ".CGP"})
            files.push_back(ReadFile(DataPath(std::string("APPOINT") + extension)));
        return files;
    };
    // The third leaf, from 05/29 to 07/06.
    std::string index = *tableFiles()[2];
    // The file has seven blocks of 1024 bytes. The check guards the offset below, which would hit
    // something else if the index were built differently.
    ASSERT_EQ(index.size(), 7U * 1024);
    // Overwrites eight bytes, from the ninth of block 3 on. The table's records remain intact, so
    // the index can be rebuilt from them.
    index.replace(3 * 1024, 8, 8, '\xFF');
    ASSERT_TRUE(WriteFile(DataPath("APPOINT.DXT"), index));

    // From the month calendar, as it stands.
    const auto openDiaryMonthsAway = [&](int months) {
        std::vector<std::string> messages;
        // Pages through the months and then opens the day: 3 means three times PgDown and then
        // Return, and -3 the same with PgUp. Boxes are collected after each key, as one key can
        // raise several and an open box would take the next key.
        for (int month = 0; month <= std::abs(months); ++month) {
            press(month < std::abs(months) ? (months > 0 ? "PgDown" : "PgUp") : "Return");
            while (!message().empty())
                messages.push_back(dismiss());
        }
        return messages;
    };
    const std::string damaged = "CODEBASE ERROR: APPOINT.DXT is damaged; Reorganize rebuilds it.";
    open(CMD_TIME_PLANNER);
    // Three months on is June 10, which lies in the damaged leaf.
    EXPECT_THAT(openDiaryMonthsAway(3), testing::Contains(damaged));
    // September's days lie in a sound leaf, but the table takes nothing now.
    click(Calendar);
    openDiaryMonthsAway(3);
    // Taken right before the attempt, so that the comparison after it covers the refused insertion
    // alone.
    const auto before = tableFiles();
    press("Down Alt+I");
    type("Dentist");
    press("Return");
    EXPECT_EQ(dismiss(), damaged);
    EXPECT_EQ(text(APPCH::Description), "Dentist");
    click(IDCANCEL);
    EXPECT_EQ(message(), "");
    // Not a byte of the four files has changed, although the place for the new entry was readable.
    EXPECT_TRUE(tableFiles() == before);

    open(CMD_REORGANIZE);
    dismiss();
    EXPECT_EQ(message(), "");
    open(CMD_TIME_PLANNER);
    // The calendar begins at today again, so September 10 is now six months away. The diary opens
    // there at 08:00, and Down gives the 08:30 that is expected below.
    EXPECT_THAT(openDiaryMonthsAway(6), IsEmpty());
    press("Down Alt+I");
    type("Dentist");
    press("Return");
    EXPECT_EQ(message(), "");
    EXPECT_THAT(Singles(), testing::Contains("20270910|08:30A|Dentist"));
    click(Calendar);
    // Goes back to June 10, whose leaf was the damaged one.
    EXPECT_THAT(openDiaryMonthsAway(-3), IsEmpty());
}

TEST_F(DiaryWindow, ReschedulingRefusesUntilTheTargetIsGood) {
    // Switches to the 24-hour clock for display and typing. The tables keep their own form: 14:30
    // is stored as "02:30P".
    WriteProfileString("intl", "iTime", "1");
    Enter(Today, "09:00A", {"Dentist"});
    Enter(Today, "08:00A", {"Bank"});
    openDiary();
    press("Alt+S");
    screenshot("reschedule");
    // The spin ends at 08:00, which "Bank" already occupies.
    press("Alt+T Tab Up Up Up");
    EXPECT_EQ(text(RESDIARY::ToTime), "08:00");
    press("Return");
    EXPECT_EQ(dismiss(), "Caution: Cannot Reschedule, Target slot is occupied");

    fill(RESDIARY::ToTime, "14:30");
    // This is the day before today.
    fill(RESDIARY::ToDate, "3/9/27");
    press("Return");
    EXPECT_EQ(dismiss(), "Caution: Cannot Reschedule to past date");
    fill(RESDIARY::ToDate, "3/11/27");
    press("Return");
    EXPECT_THAT(Singles(), ElementsAre("20270310|08:00A|Bank", "20270311|02:30P|Dentist"));
    EXPECT_THAT(TodaysSchedule(), ElementsAre("08:00A|Bank|0"));
    // The old slot is empty again and offers what an empty slot offers.
    EXPECT_THAT(enabledButtons(), ElementsAre(Insert, ToDo, FollowUp));
}

TEST_F(DiaryWindow, TheRescheduleSpinStopsAtTheWorkingDaysBeginAndEnd) {
    // 11:30 PM is the last half hour before midnight, where one more step would wrap round to the
    // start of the day.
    ASSERT_TRUE(WriteParameters({{KVPARAM::DayBegin, "08:00A"}, {KVPARAM::DayEnd, "11:30P"}}));
    Enter(Today, "09:00A", {"Dentist"});
    openDiary();
    press("Alt+S");
    // A time beyond either end stays as typed when the spin would lead further out. From 08:30 the
    // first Up gives 08:00 and the second does nothing.
    const struct {
        std::string typed, keys, shown;
    } cases[] = {
        {"11:00P", "Down Down", "11:30P"}, // stops at the end instead of going round midnight
        {"11:45P", "Down", "11:45P"},      // a time typed past the end does not move on
        {"08:30A", "Up Up", "08:00A"},
        {"07:30A", "Up", "07:30A"},
    };
    for (const auto& [typed, keys, shown] : cases) {
        fill(RESDIARY::ToTime, typed);
        press("Alt+T Tab " + keys);
        EXPECT_EQ(text(RESDIARY::ToTime), shown) << typed << " " << keys;
    }
    fill(RESDIARY::ToTime, "11:30P");
    screenshot("reschedule-end");
}

} // namespace
} // namespace kv::planner
