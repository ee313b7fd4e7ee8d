/*
 * Tests the date field with its calendar, the time fields with their spinner, and the note editor,
 * as a user works them. The Fields tests share a form that openForm() puts up: its handler empties
 * the time fields at the start, passes messages on to StepTimeFields() and stores the reading in
 * `time` on OK. The note editor is tried on real records, with a disk that fails for a while.
 */
#include "shell/controls/boxes.h"
#include "shell/controls/date_field.h"
#include "shell/controls/time_fields.h"
#include "shell/data/writers.h"
#include "shell/tools/tools.h"
#include "tests/support/desk/desk.h"

#include "platform/system/profile.h"

namespace kv::test {
namespace {

constexpr int Date = 10;
// The field as a whole gives its date as YYYYMMDD; the edit inside it holds what the user sees,
// such as 24.12.95.
constexpr int DateEdit = 10000;

class Fields : public DeskTest {
protected:
    void openForm() {
        start();
        const DialogTemplate form{.caption = "Form",
                                  .size = {330, 130},
                                  .controls = Controls{DateField(Date, {200, 12})} +
                                              TIME_FIELDS::At({12, 48}) + OkAndCancel({330, 130})};
        // `form` is captured by value because the dialog is still up when openForm() returns. The
        // handler does not end the dialog on OK, so one form serves a whole series of readings.
        call([=, this] {
            DialogBox(form, MainWindow, [this](Window dialog, const Message& message) {
                if (message.id == WM_INITDIALOG)
                    ShowTimeFields(dialog, std::nullopt);
                if (message.id == WM_COMMAND && message.command() == IDOK)
                    time = ReadTimeFields(dialog);
                return StepTimeFields(dialog, message);
            });
        });
    }

    std::optional<TimeOfDay> time;
};

TEST_F(Fields, ADateKeepsItsCenturyUntilItIsTypedOver) {
    WriteProfileString("intl", "iDate", "1");
    openForm();
    SetWindowText(top()[Date], "19951224");
    EXPECT_EQ(text(DateEdit), "24.12.95");
    press("Tab");
    EXPECT_EQ(text(Date), "19951224");

    fill(DateEdit, "1.2.95");
    press("Tab");
    // A year typed with two digits lands in 20xx, while 1995 kept its century above because
    // nothing was typed.
    EXPECT_EQ(text(Date), "20950201");
    fill(DateEdit, "31.02.95");
    press("Tab");
    EXPECT_EQ(text(DateEdit), "10.03.27");
}

TEST_F(Fields, TheCalendarWritesEveryMoveIntoTheField) {
    ASSERT_TRUE(WriteHolidayEventRecord({"03251990", "*Lady Day", HolidayKind}, TableView(EventTable),
                                        WriteMode::Append));
    ASSERT_TRUE(
        WriteHolidayEventRecord({"03132027", "Fair", EventKind}, TableView(EventTable), WriteMode::Append));
    openForm();
    const Window field = top()[Date];
    press("Alt+Down");
    screenshot("calendar-popup");
    press("Esc");

    struct Case {
        const char *from, *keys, *to;
    };
    // Page keys keep the day but cut it to the length of the month: 31 March goes to 28 February.
    // Arrows stay within the month and the row of the week. 12 March 2027 is a Friday, so the
    // second Right stays on Saturday 13 and Down gives 20. From Tuesday 2, Up has no effect and
    // the second Left stays on Monday 1.
    for (const auto& [from, keys, to] : std::vector<Case>{{"19951215", "PgDown", "19960115"},
                                                          {"20270331", "PgUp", "20270228"},
                                                          {"19960229", "Ctrl+PgDown", "19970228"},
                                                          {"20270312", "Right Right Down", "20270320"},
                                                          {"20270302", "Up Left Left", "20270301"}}) {
        SetWindowText(field, from);
        press(std::string("Alt+Down ") + keys + " Esc");
        EXPECT_EQ(GetWindowText(field), to) << keys;
        EXPECT_EQ(focusedId(), DateEdit);
    }

    click(field, {90, 12});
    const Window popup = GetFocus();
    click(popup, {124, 170});
    click(popup, {90, 90});
    EXPECT_FALSE(popup);
    EXPECT_EQ(GetWindowText(field), "20270414");

    press("Alt+Down");
    click(TIME_FIELDS::Afternoon);
    EXPECT_EQ(focusedId(), DateEdit) << "a click outside only closes the calendar";
}

TEST_F(Fields, TheSpinnerReadsOnlyRealTimes) {
    using namespace TIME_FIELDS;
    openForm();
    struct Case {
        const char *hour, *minute;
        TIME_FIELDS::Control half;
        const char* expected;
    };
    for (const auto& [hour, minute, half, expected] :
         std::vector<Case>{{"0", "15", Morning, "00:15A"},
                           {"12", "15", Afternoon, "12:15P"},
                           {"3", "", Afternoon, "03:00P"},
                           {"12", "0", Morning, "Caution: Invalid Time"},
                           {"13", "0", Afternoon, "Caution: Invalid Time"},
                           {"x", "0", Morning, "Caution: Invalid Time"},
                           {"1", "60", Morning, "Caution: Invalid Time"}}) {
        fill(Hour, hour);
        fill(Minute, minute);
        click(half);
        press("Return");
        // The box is closed first, as `time` may hold the value of the previous case until then. A
        // refused reading leaves `time` empty, which selects the refusal. Midnight is hour 0 of
        // the morning, not 12.
        const std::string refusal = dismiss();
        EXPECT_EQ(time ? FormatTime12(*time) : refusal, expected);
    }
    EXPECT_EQ(focusedId(), Minute);

    fill(Minute, "3");
    // The steps wrap inside 0 to 59: this click takes 3 to 59, and the next takes 59 to 0.
    click(top()[MinuteSpin], {9, 4});
    EXPECT_EQ(text(Minute), "59");
    click(top()[MinuteSpin], {9, 20});
    EXPECT_EQ(text(Minute), "0");
}

using NoteEditor = DeskTest;

TEST_F(NoteEditor, StoresIntoItsOwnRecordAndKeepsTheTextWhenThatFails) {
    start();
    const TableView items(FollowUpTable);
    ASSERT_TRUE(WriteFollowUpRecord({.title = "A", .note = "first"}, items, WriteMode::Append));
    // Read before B is added, because that append moves the view.
    const RecordNumber edited = D4RECNO(items);
    ASSERT_TRUE(WriteFollowUpRecord({.title = "B", .note = "second"}, items, WriteMode::Append));
    call([&] { EditRecordNote(MainWindow, "A  ", items, edited, FOLLOWUP::Fnote); });

    press("Ctrl+A Alt+Space");
    screenshot("note-editor");
    press("O End Alt+Space P");
    // Leaves the view on the last record, so a store that went by the position of the view would
    // overwrite `second`.
    X4BOTTOM(items);
    {
        // The disk fails just inside this block. The editor stays open with its text, and the next
        // OK stores it.
        const FailingDisk full;
        click(IDOK);
        EXPECT_THAT(dismiss(), testing::HasSubstr("FOLLOWUP.DBT"));
    }
    EXPECT_EQ(caption(), "A");
    click(IDOK);
    EXPECT_THAT(TableRows(FollowUpTable, {FOLLOWUP::Fnote}), testing::ElementsAre("firstfirst", "second"));
}

} // namespace
} // namespace kv::test
