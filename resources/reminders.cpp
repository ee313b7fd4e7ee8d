/*
 * Lays out the two reminders and the dialog that asks when to call again. The reminders hand their
 * fields and buttons to ReminderLayout, which sizes the panel by the number of rows, centres the
 * picture beside them and spreads the buttons below. Both are topmost, and the key guard leads
 * their controls, ahead of the edit and the buttons.
 */
#include "resources/reminders.h"

namespace kv {
namespace {

constexpr int Margin = 12;
constexpr int Width = 460;
constexpr int PanelTop = 40;
constexpr int RowPitch = 32;
constexpr int NumberLength = 35;

// Row 0 starts at 40 + 12 = 52 and row 3 at 148; each spans 88 to 436.
Rect FieldRow(int row) {
    return Rect::fromEdges(88, PanelTop + Margin + RowPitch * row, Width - 2 * Margin,
                           PanelTop + Margin + RowPitch * row + FieldHeight);
}

ControlTemplate NavyText(int id, Rect rect) {
    return Static(id, rect).coloured(colour::White, colour::Navy).inFont(BoldDialogFont);
}

/// A title, a panel with the picture and that many rows, of which the first two are the time and the subject,
/// and the buttons in a row below.
DialogTemplate ReminderLayout(std::string title, ControlTemplate symbol, int rows, const Controls& fields,
                              Controls buttons) {
    constexpr int ButtonPitch = DialogButtonSize.width + Margin;
    // The count of rows must cover the fields handed in: REMINTELE fills rows 2 and 3 and so
    // passes 4. With fewer, fields would reach below the panel into the buttons.
    const Rect panel =
        Rect::fromEdges(Margin, PanelTop, Width - Margin, FieldRow(rows - 1).bottom() + Margin);
    // The space left of the fields runs from 12 to 88, so a picture of 52 gets 12 on either side.
    symbol.rect = Rect{panel.x, panel.y, FieldRow(0).x - panel.x, panel.height}.centred({52, 52});
    // The last button needs no gap after it, so one Margin is given back before halving. For two
    // buttons the gap runs from 224 to 236, around the middle at 230.
    int left = (Width - static_cast<int>(buttons.size()) * ButtonPitch + Margin) / 2;
    for (ControlTemplate& button : buttons) {
        button.rect = button.rect.moved(left, panel.bottom() + Margin);
        left += ButtonPitch;
    }
    const Rect time{FieldRow(0).x, FieldRow(0).y, 84, FieldHeight};
    return {.size = {Width, panel.bottom() + DialogButtonSize.height + 2 * Margin},
            .kind = DialogKind::TopMost,
            .controls = Controls{Custom(std::string(KeyGuardClass), REMINDER::KeyGuard, {}),
                                 TitleLine(REMINDER::Title, {0, 0, Width, 28}, std::move(title)),
                                 GroupFrame(panel), symbol, NavyText(REMINDER::Time, time).with(SS_CENTER),
                                 NavyText(REMINDER::Subject, FieldRow(1))} +
                        fields + buttons};
}

} // namespace

DialogTemplate REMINDER::Dialog() {
    return ReminderLayout(
        "Korvane Appointment Reminder", Picture(Symbol, {}, "appointment-reminder"), 2, {},
        {DialogButton(Snooze, {}, "&Snooze", "snooze"), DialogButton(Clear, {}, "C&lear", "clear")});
}

// Clear is 524 here and 951 in REMINDER, so the two reminders cannot share a test for that id.
DialogTemplate REMINTELE::Dialog() {
    return ReminderLayout("Korvane Phone Call Reminder", Picture(Symbol, {}, "call-reminder"), 4,
                          {NavyText(Reason, FieldRow(2)), Edit(Number, FieldRow(3), NumberLength)},
                          {DialogButton(Hold, {}, "&Holdit", "hold"), DialogButton(Note, {}, "&Note", "note"),
                           DialogButton(Dial, {}, "&Dial", "dial"),
                           DialogButton(Clear, {}, "C&lear", "clear")});
}

// The width follows that of the shared time fields, and OK, the one button, is centred in it.
DialogTemplate REMHOLD::Dialog() {
    constexpr Size Client{TIME_FIELDS::Extent.width + 44, 128};
    return {.caption = "Hold The Call",
            .size = Client,
            .controls =
                Controls{GroupFrame({Margin, Margin, Client.width - 2 * Margin, 60}, "&Call Later at")} +
                TIME_FIELDS::At({24, 38}) +
                Controls{OkButton({(Client.width - DialogButtonSize.width) / 2, 84})}};
}

} // namespace kv
