/*
 * Drives a modal form with keys, clicks and wheel turns, and checks its focus, texts, selections
 * and the commands it reports. SetUp() opens the form through call(), which returns while the
 * dialog is still up, so a test acts on a live window and `result` stays -1 until the dialog ends.
 * record() is the form's handler: it fills `events` and `drawn` and ends the dialog on OK or
 * Cancel. The last test, outside the fixture, covers the scale of the screen.
 */
#include "platform/window/internal/screen.h"
#include "platform/window/loop.h"
#include "shell/controls/boxes.h"
#include "shell/tools/tools.h"
#include "tests/support/desk/desk.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

namespace kv::test {
namespace {

using testing::ElementsAre;

enum Control { Name = 10, Note, Colours, Drawn, Size, Small, Large, Urgent, Disabled };

// The order of this list is the order of the Tab stops, and a caption with a mnemonic stands right
// before the edit that its key leads to, so moving an entry changes what the tests expect.
DialogTemplate Form() {
    return {.caption = "Form",
            .size = {440, 330},
            .controls =
                Controls{
                    GroupFrame({12, 12, 200, 58}, "&Name"),
                    Edit(Name, {22, 36, 180, FieldHeight}, 8),
                    Label("N&ote", {12, 76, 60, 20}),
                    MultiLineEdit(Note, {12, 96, 200, 80}),
                    ListBox(Colours, {224, 12, 100, 97}).with(LBS_SORT),
                    OwnerDrawnList(Drawn, {330, 12, 100, 102}),
                    ComboBox(Size, {224, 124, 100, FieldHeight}),
                    RadioButton(Small, {12, 190, 90, ChoiceHeight}, "&Small"),
                    RadioButton(Large, {112, 190, 90, ChoiceHeight}, "&Large"),
                    CheckBox(Urgent, {12, 220, 90, ChoiceHeight}, "&Urgent"),
                    Edit(Disabled, {224, 220, 100, FieldHeight}, 8).with(WS_DISABLED),
                } +
                OkAndCancel({440, 330})};
}

class Dialogs : public DeskTest {
protected:
    void SetUp() override {
        start();
        call([this] { result = DialogBox(Form(), MainWindow, std::bind_front(&Dialogs::record, this)); });
        for (const char* name : {"red", "Blue", "green", "black", "white", "grey", "pink"})
            ListAdd(top()[Colours], name);
        for (const char* name : {"S", "M", "L"})
            ListAdd(top()[Size], name);
        events.clear();
    }

    // Focus notifications stay out of `events`, since a click or a Tab would mix them into the
    // expected sequences.
    bool record(Window dialog, const Message& message) {
        if (message.id == WM_DRAWITEM)
            drawn.push_back(message.drawItem().row);
        if (message.id != WM_COMMAND)
            return false;
        if (message.notification() != EN_SETFOCUS && message.notification() != EN_KILLFOCUS &&
            message.notification() != LBN_SETFOCUS && message.notification() != LBN_KILLFOCUS)
            events.emplace_back(message.command(), message.notification());
        if (message.command() == IDOK || message.command() == IDCANCEL)
            EndDialog(dialog, message.command());
        return true;
    }

    std::vector<std::pair<int, Notification>> events;
    std::vector<int> drawn;
    int result = -1;
};

TEST_F(Dialogs, TabSkipsWhatIsDisabledAndTakesARadioGroupAsOneStop) {
    std::vector<int> order;
    // The id is noted before the key is pressed, so ten rounds give the starting control, eight
    // more stops and the wrap to Name. The tenth Tab moves on to Note, from where two Shift+Tab go
    // by way of Name to Cancel.
    for (int count = 0; count < 10; ++count, press("Tab"))
        order.push_back(focusedId());
    EXPECT_THAT(order, ElementsAre(Name, Note, Colours, Drawn, Size, Small, Urgent, IDOK, IDCANCEL, Name));
    press("Shift+Tab Shift+Tab");
    EXPECT_EQ(focusedId(), IDCANCEL);
    press("Return");
    EXPECT_EQ(result, IDCANCEL);
}

TEST_F(Dialogs, MnemonicsAndArrowsWorkTheButtonsButPlainLettersStayInAnEdit) {
    press("L Alt+L");
    EXPECT_EQ(text(Name), "l");
    EXPECT_TRUE(IsChecked(top()[Large]));
    // Large has the focus by now, so Left picks Small and a bare U works as a mnemonic, which L in
    // the edit did not.
    press("Left U");
    EXPECT_TRUE(IsChecked(top()[Small]) && !IsChecked(top()[Large]) && IsChecked(top()[Urgent]));
    screenshot("controls");
    press("Space Alt+N X");
    EXPECT_FALSE(IsChecked(top()[Urgent]));
    EXPECT_EQ(text(Name), "x") << "arriving by key selects the text";
    press("Return");
    EXPECT_EQ(result, IDOK);
}

TEST_F(Dialogs, EditsHoldOnlyWhatATableCanStore) {
    // The limit of 8 counts stored bytes: é and € take one each (E9 and 80), Ж has none and is
    // dropped, and six characters of the rest fit.
    type("é€Ж-too long");
    EXPECT_EQ(text(Name), "\xE9\x80-too l");
    // Return breaks the line in the multi-line edit instead of pressing OK, and the break reads
    // back as \r\n.
    press("Ctrl+A Ctrl+C Alt+O Ctrl+V Return");
    type("Жb");
    QApplication::clipboard()->setText(QString::fromUtf8("日本"));
    press("Ctrl+V");
    EXPECT_EQ(text(Note), "\xE9\x80-too l\r\nb");
    fill(Name, "a");
    press("Ctrl+V");
    EXPECT_EQ(text(Name), "a");

    SetWindowText(top()[Note], "bare\nline feed");
    EXPECT_EQ(text(Note), "bare\nline feed") << "what is left alone comes back as it was";
    press("Alt+O Ctrl+Return");
    EXPECT_EQ(result, IDOK);
}

TEST_F(Dialogs, KeysTypedAheadReachTheWindowThatHasTheFocusByThen) {
    QWindow* frame = QApplication::activeWindow()->windowHandle();
    for (const char key : std::string_view("ab\tcd"))
        QTest::keyClick(frame, key);
    settle();
    EXPECT_EQ(text(Name), "ab");
    EXPECT_EQ(text(Note), "cd");
}

TEST_F(Dialogs, ListsFollowKeysClicksAndTheWheel) {
    EXPECT_THAT(rows(Colours), ElementsAre("black", "Blue", "green", "grey", "pink", "red", "white"));
    clickRow(Colours, 1);
    // From Blue, the first G goes to green, the second to grey, and End to white. Five rows fit,
    // so showing the last of seven puts row 2 on top.
    press("G G End");
    EXPECT_EQ(ListSelectedText(top()[Colours]), "white");
    EXPECT_EQ(ListTopRow(top()[Colours]), 2);
    turnWheel(top()[Colours], -1);
    EXPECT_EQ(ListTopRow(top()[Colours]), 0);
    events.clear();
    doubleClickRow(Colours, 2);
    // The three Down keys give S, M and L, one change each. Return closes the dropped list; an OK
    // command would show up as a sixth event.
    press("Tab Tab Down Down Alt+Down Down Return");
    EXPECT_EQ(text(Size), "L");
    EXPECT_THAT(events, ElementsAre(std::pair(Colours, LBN_SELCHANGE), std::pair(Colours, LBN_DBLCLK),
                                    std::pair(Size, CBN_SELCHANGE), std::pair(Size, CBN_SELCHANGE),
                                    std::pair(Size, CBN_SELCHANGE)));
}

TEST_F(Dialogs, AListDrawsOnlyItsVisibleRows) {
    for (int row = 0; row < 5000; ++row)
        ListAdd(top()[Drawn], "");
    // Nothing is painted between the adds and this selection, or rows from the top of the list
    // would be in `drawn` too.
    ListSelect(top()[Drawn], 3000);
    settle();
    EXPECT_THAT(drawn, ElementsAre(2996, 2997, 2998, 2999, 3000));
}

TEST_F(Dialogs, AModalDialogBlocksAllOthersAndGivesTheFocusBack) {
    const Window form = top();
    click(Note);
    call([] { ShowCaution(GetActiveWindow(), "Look"); });
    click(form[Urgent]);
    click(ToolbarWindow[CMD_SETUP]);
    EXPECT_FALSE(IsChecked(form[Urgent]) || ActiveModuleDialog);
    press("Esc X");
    EXPECT_EQ(text(Note), "x");
}

TEST_F(Dialogs, TheFocusMovesOnFromAControlThatGoes) {
    click(Colours);
    EnableWindow(top()[Colours], false);
    settle();
    EXPECT_EQ(focusedId(), Drawn);

    const Window form = top();
    // Destroying the dialog makes DialogBox() return 0, which is neither the initial -1 nor the id
    // of a button.
    DestroyWindow(form);
    settle();
    EXPECT_EQ(result, 0);
    SetWindowText(form[Name], "gone");
    EXPECT_EQ(GetFocus(), MainWindow);
}

TEST(Screen, IsScaledToALegiblePage) {
    // Height over scale stays at 600 or more in these cases: 900 / 1.25 = 720, 1200 / 2 = 600. The
    // scales are exact in binary, so they can be compared for equality.
    for (const auto& [height, scale] :
         std::map<int, double>{{600, 1}, {768, 1}, {900, 1.25}, {1080, 1.5}, {1200, 2}, {1440, 2}, {2160, 3}})
        EXPECT_EQ(window::ScaleForScreen(height), scale) << height;
}

} // namespace
} // namespace kv::test
