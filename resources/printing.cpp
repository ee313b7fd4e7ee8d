/*
 * Lays out the notice of a running print job, the choice of a printer and its paper, and the
 * dialogs that pick a report or its format. Several of them stack their radio buttons with Choice,
 * so controls placed beside a choice have to follow its rows. Controls that matter for some
 * choices only may start hidden, and showing them is left to the code that runs the dialog.
 */
#include "resources/printing.h"

namespace kv {
namespace {

/// In a frame at the top of its dialog.
ControlTemplate Choice(int row, int id, std::string caption) {
    // Row 0 is at 24 and row 4 at 24 + 28 * 4 = 136.
    return RadioButton(id, {26, 24 + 28 * row, 210, ChoiceHeight}, std::move(caption));
}

// Both callers get the same two ids, so an answer has a meaning only together with the dialog that
// was opened: FirstFormat is "With Notes" for the phone list and "One per page" for the
// follow-ups.
DialogTemplate TwoFormats(std::string caption, std::string first, std::string second) {
    constexpr Size Client{260, 140};
    return {.caption = std::move(caption),
            .size = Client,
            .controls =
                Controls{GroupFrame({12, 12, 236, 72}), Choice(0, TELEPRNT::FirstFormat, std::move(first)),
                         Choice(1, TELEPRNT::SecondFormat, std::move(second))} +
                OkAndCancel(Client)};
}

} // namespace

// Cancel is the one button, and the picture's id of 0 marks it as a control that is not looked up.
DialogTemplate AbortDlg::Dialog() {
    return {.size = {220, 124},
            .controls = {GroupFrame({12, 12, 196, 56}), Picture(0, {32, 24, 32, 32}, "print"),
                         Label("Now   Printing", {80, 28, 116, FieldHeight}).inFont(BoldDialogFont),
                         CancelButton({62, 80})}};
}

// Summary is a static text that starts empty, to be filled through its id.
DialogTemplate PRSETUP::Dialog() {
    return {.size = {400, 198},
            .controls = {GroupFrame({12, 12, 268, 174}), Label("&Printer:", {24, 18, 244, 20}),
                         ListBox(Printers, {24, 40, 244, 86}), Static(Summary, {24, 128, 244, 22}),
                         CheckBox(LeftMargin, {24, 156, 244, ChoiceHeight}, "&Left Margin"),
                         OkButton({292, 12}), CancelButton({292, 52}),
                         DialogButton(Setup, {292, 92}, "&Setup...", "printer-setup")}};
}

DialogTemplate PRSETTINGS::Dialog(std::string device, bool withFolder) {
    constexpr int LongestFolder = 255;
    // The folder's row adds 34, the step from the paper's row at 24 to its own at 58. The frame
    // takes the height less 68, which is 82 with the folder and 48 without, and so leaves 56 below
    // it for the buttons in both cases.
    const Size client{400, withFolder ? 150 : 116};
    Controls controls = {GroupFrame({12, 12, 376, client.height - 68}),
                         Label("&Paper", {26, 24, 56, FieldHeight}),
                         ComboBox(PaperList, {84, 24, 120, FieldHeight})};
    // Without a folder there is no control with the id Folder, so the caller must not read one.
    if (withFolder) {
        controls.push_back(Label("&Folder", {26, 58, 56, FieldHeight}));
        controls.push_back(Edit(Folder, {84, 58, 290, FieldHeight}, LongestFolder));
    }
    return {.caption = std::move(device), .size = client, .controls = controls + OkAndCancel(client)};
}

DialogTemplate TELEPRNT::PhoneListDialog() {
    return TwoFormats("Phone List Formats", "&With Notes", "Without &Notes");
}

DialogTemplate TELEPRNT::FollowUpDialog() {
    return TwoFormats("Follow-Up Formats", "&One per page", "&Multiple per page");
}

// The dates apply to the third choice, as their frame's caption tells, but they are visible from
// the start whichever choice is set.
DialogTemplate APPOINTDATEPRN::Dialog() {
    constexpr Size Client{328, 248};
    return {.caption = "Appointment Printing",
            .size = Client,
            .controls = Controls{GroupFrame({12, 12, 304, 100}), Choice(0, Schedule, "&Today's Schedule"),
                                 Choice(1, MonthPlanner, "&Month Planner"),
                                 Choice(2, AppointmentList, "&Appointment List"),
                                 GroupFrame({12, 122, 304, 70}, " Date Range for Appointment List"),
                                 Label("From", {26, 156, 38, FieldHeight}), DateField(From, {66, 156}),
                                 Label("To", {182, 156, 22, FieldHeight}), DateField(To, {206, 156})} +
                        OkAndCancel(Client)};
}

// The month lists stand at 106 and 134, 2 above the rows of Birthdays and Anniversaries at 108 and
// 136. A new choice before these moves the rows by 28, and the lists must then move along.
DialogTemplate ADDR_PRINT::Dialog() {
    constexpr Size Client{340, 252};
    return {.caption = "Print   Formats",
            .size = Client,
            .controls =
                Controls{GroupFrame({12, 12, 316, 184}), Choice(0, PhoneIndex, "&Phone Index"),
                         Choice(1, Directory, "Address &Directory"),
                         Choice(2, CompleteContacts, "Complete Contact &Information"),
                         Choice(3, Birthdays, "&Birthday List"),
                         Choice(4, Anniversaries, "&Anniversary List"), Choice(5, Labels, "&Mailing Labels"),
                         ComboBox(BirthdayMonth, {242, 106, 72, FieldHeight}).with(WS_HIDDEN),
                         ComboBox(AnniversaryMonth, {242, 134, 72, FieldHeight}).with(WS_HIDDEN)} +
                OkAndCancel(Client)};
}

DialogTemplate LABEL_PRINT::Dialog() {
    constexpr Size Client{320, 328};
    // The heading's frame has an id, unlike the other frames, because it is hidden and shown
    // together with its edit. Their room from 232 to 272 is kept in the client size, so the dialog
    // need not grow when they appear.
    constexpr int LongestHeading = 35;
    return {.caption = "Mailing Label Options",
            .size = Client,
            .controls = Controls{GroupFrame({12, 12, 296, 164}, "&Forms"), ListBox(Forms, {24, 44, 272, 120}),
                                 GroupFrame({12, 184, 296, 40}),
                                 RadioButton(Standard, {26, 194, 120, ChoiceHeight}, "&Standard "),
                                 RadioButton(NonStandard, {166, 194, 130, ChoiceHeight}, "&Non Standard "),
                                 GroupFrame({12, 232, 296, 40}, "", HeadingFrame).with(WS_HIDDEN),
                                 Edit(Heading, {24, 240, 272, FieldHeight}, LongestHeading).with(WS_HIDDEN)} +
                        OkAndCancel(Client)};
}

// Close is the default button, so Enter in a list closes the dialog and does not print.
DialogTemplate ADDRBDAY::Dialog() {
    return {.caption = "Birthday & Anniversary List",
            .size = {460, 388},
            .controls = {OwnerDrawnList(Birthdays, {12, 12, 436, 156}).inFont(DialogFont),
                         OwnerDrawnList(Anniversaries, {12, 176, 436, 156}).inFont(DialogFont),
                         DialogButton(Print, {128, 344}, "P&rint", "print"),
                         DialogButton(Close, {236, 344}, "&Close", "close").with(BS_DEFAULT)}};
}

} // namespace kv
