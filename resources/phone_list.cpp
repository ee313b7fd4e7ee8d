/*
 * Lays out the phone list's tool window, the details of a call, the directory lookup and the two
 * dialling dialogs. The functions return templates and open nothing, so the ids in them are what
 * ties a control to the code that fills or reads it. The dialling dialogs share DialLayout, which
 * works out the panel, the buttons and the height from the place of the number.
 */
#include "resources/phone_list.h"

namespace kv {
namespace {

constexpr int PersonLength = 35;
// The details, the directory and the dialling dialogs share this length, so that a number entered
// in one of them fits the others.
constexpr int NumberLength = 35;
constexpr int DialDialogWidth = 400;

ControlTemplate Heading(MTELE::Control id, std::string text) {
    return Static(id, {}, std::move(text)).coloured(colour::LightYellow).inFont(BoldDialogFont);
}

// Makes a label and, beside it, an empty field to be filled through its id. The left edge of 126
// and the width of 250 are those of the number's edit in DialLayout, so the values line up with
// it; change them together.
Controls CardLine(int top, std::string label, int id) {
    return {Label(std::move(label), {24, top, 100, FieldHeight}),
            Static(id, {126, top, 250, FieldHeight}).coloured(colour::Navy).inFont(BoldDialogFont)};
}

/// What PHONE_1 and PHONE_2 share: the number below whatever else is known, and the buttons.
DialogTemplate DialLayout(std::string caption, const Controls& card, int numberId, int numberTop) {
    // What lies below the number is counted from its top. PHONE_1's 98 puts the buttons at
    // FieldHeight + 122, and PHONE_2's 24 moves the buttons and the lower edge of the dialog up by
    // 74.
    const int panelBottom = numberTop + FieldHeight + 12;
    const int buttonTop = panelBottom + 12;
    return {.caption = std::move(caption),
            .size = {DialDialogWidth, buttonTop + DialogButtonSize.height + 12},
            .controls = Controls{GroupFrame(Rect::fromEdges(12, 12, DialDialogWidth - 12, panelBottom))} +
                        card +
                        Controls{
                            Label("Phone &Number", {24, numberTop, 100, FieldHeight}),
                            Edit(numberId, {126, numberTop, 250, FieldHeight}, NumberLength),
                            DialogButton(PHONE::Dial, {40, buttonTop}, "&Dial", "dial").with(BS_DEFAULT),
                            DialogButton(PHONE::Clear, {152, buttonTop}, "C&lear", "clear"),
                            CancelButton({264, buttonTop}),
                        }};
}

} // namespace

// Call starts hidden and disabled beside a visible ToCall, so it has to be both shown and enabled
// before it can be used.
DialogTemplate MTELE::Dialog() {
    return {
        .background = colour::Teal,
        .controls = {
            Static(HeaderStrip, {}).coloured(colour::White, colour::Navy),
            Heading(PersonHeading, "Person to Call"),
            Heading(ReasonHeading, "Reason"),
            Heading(DateHeading, "Date"),
            Heading(TimeHeading, "Time"),
            OwnerDrawnList(List, {}).with(LBS_DISABLENOSCROLL).coloured(colour::Navy, colour::LightYellow),
            Static(BottomStrip, {}).coloured(colour::White, colour::Navy),
            ToolButton(Insert, "&Insert", "insert"),
            ToolButton(Delete, "&Delete", "delete"),
            ToolButton(ToCall, "&ToCall", "to-call"),
            ToolButton(Call, "&Call", "all-calls").with(WS_HIDDEN | WS_DISABLED),
            ToolButton(Lookup, "&Lookup", "lookup"),
            ToolButton(Phone, "Phon&e", "phone"),
            ToolButton(Dialer, "Di&aler", "dialer"),
            ToolButton(Note, "&Note", "note"),
            ToolButton(Print, "&Print", "print"),
        }};
}

// TIME_FIELDS brings controls of its own, so the list is joined from parts to keep them between
// the day and the reason. The frames of a row stand 8 apart and end at 488, which leaves the left
// margin of 12 at the right too: 156 + 332 and 240 + 248.
DialogTemplate TELEADDMOD::Dialog() {
    constexpr Size Client{500, 400};
    return {.caption = "Phone Call Details",
            .size = Client,
            .controls =
                Controls{GroupFrame({12, 12, 476, 76}), Label("&Person to Call", {24, 22, 100, FieldHeight}),
                         Edit(Person, {126, 22, 350, FieldHeight}, PersonLength),
                         Label("Phone &Number", {24, 54, 100, FieldHeight}),
                         Edit(Number, {126, 54, 350, FieldHeight}, NumberLength),
                         GroupFrame({12, 96, 136, 58}, "&Date"), DateField(Day, {24, 120}),
                         GroupFrame({156, 96, 332, 58}, "&Time")} +
                TIME_FIELDS::At({168, 120}) +
                Controls{GroupFrame({12, 162, 220, 182}, "&Reason for Calling"),
                         Edit(Reason, {24, 186, 196, FieldHeight}, ReasonLength),
                         ListBox(Reasons, {24, 216, 196, 116}), GroupFrame({240, 162, 248, 182}, "N&ote"),
                         MultiLineEdit(Note, {252, 186, 224, 146})} +
                OkAndCancel(Client)};
}

// The number is an edit and not a static text, so it can be typed over after a name is picked.
DialogTemplate CTELE::Dialog() {
    constexpr Size Client{460, 384};
    return {.caption = "Phone Directory",
            .size = Client,
            .controls = Controls{GroupFrame({12, 12, 130, 226}, "&Address Book"),
                                 ListBox(Books, {24, 36, 106, 192}), GroupFrame({150, 12, 298, 226}, "&Name"),
                                 ListBox(Names, {162, 36, 274, 192}), GroupFrame({12, 246, 436, 82}),
                                 RadioButton(Business, {162, 258, 90, ChoiceHeight}, "&Business"),
                                 RadioButton(Home, {266, 258, 76, ChoiceHeight}, "&Home"),
                                 RadioButton(Other, {356, 258, 76, ChoiceHeight}, "&Other"),
                                 Label("&Phone Number", {24, 290, 130, FieldHeight}),
                                 Edit(Number, {162, 290, 274, FieldHeight}, NumberLength)} +
                        OkAndCancel(Client)};
}

DialogTemplate PHONE_1::Dialog() {
    // The lines stand 24 apart and the number 30 below the last one. A fourth line would go to 92
    // and move the number to 122.
    const Controls card = CardLine(20, "Address Book", Book) + CardLine(44, "Company", Company) +
                          CardLine(68, "Designation", Designation);
    return DialLayout("Name of the Person", card, Number, 98);
}

// Without a card the number moves up to just inside the frame. Its id is 105 here but 104 in
// PHONE_1, so code that serves both dialogs has to take the id from the right one.
DialogTemplate PHONE_2::Dialog() {
    return DialLayout("", {}, Number, 24);
}

} // namespace kv
