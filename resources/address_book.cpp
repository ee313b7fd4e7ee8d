/*
 * Builds the address book's dialogs as plain data; no window is made here and no message handled.
 * The card editor is worked out from the size its caller gives: a table of lines is chosen, each
 * line is split into fields by share, and the lines are stacked with rules between them and
 * buttons below. The other dialogs have fixed coordinates, apart from the card list's, which gives
 * none. The US layout swaps two address lines of the card for city, state, zip and country, and
 * adds the matching choices to the search.
 */
#include "resources/address_book.h"

namespace kv {
namespace {

struct CardField {
    ADDREDIT::Control id;
    int limit = 0;
    std::string placeholder;
    /// Its part of the row, against those of its neighbours.
    int share = 1;
};
using CardLine = std::vector<CardField>;

constexpr Colour CardRuleColour{176, 168, 88};
constexpr Size BinderRingSize{20, 12};

// Both layouts give ten lines, so the phone lines and those after them keep their places. The kind
// of the other phone changes only the placeholder; the field keeps its id and limit.
std::vector<CardLine> CardLines(bool usLayout, char otherPhoneKind) {
    using namespace ADDREDIT;
    const char* other = otherPhoneKind == 'C' ? "Car Phone " : otherPhoneKind == 'E' ? "E-Mail" : "Telex";
    return {
        {{Name, 35, "Name", 4}, {FormOfAddress, 6, "Mr/Ms"}},
        {{Designation, 35, "Title"}},
        {{Company, 35, "Company"}},
        {{Address1, 35, "Address"}},
        {{Address2, 35}},
        usLayout ? CardLine{{City, 15, "City", 4}, {State, 2, "St"}, {Zip, 10, "Zip", 3}}
                 : CardLine{{Address3, 35}},
        usLayout ? CardLine{{Country, 25, "Country"}} : CardLine{{Address4, 35}},
        {{BusinessPhone, 35, "Business Phone"}, {HomePhone, 15, "Home Phone"}},
        {{Fax, 15, "Fax"}, {OtherPhone, 35, other}},
        {{Greeting, 15, "Greetings"}, {Birthday, 8, "Birthday"}, {Anniversary, 8, "Anniversary"}},
    };
}

ControlTemplate CardRule(Rect rect) {
    return Static(0, rect).coloured(colour::Black, CardRuleColour);
}

constexpr int CardRuleWidth = 1;

/// The fields share out what the rules between them leave of the row.
Controls CardFields(const CardLine& line, Rect rect, const Font& font) {
    int shares = 0;
    for (const CardField& field : line)
        shares += field.share;
    const int width = rect.width - (std::ssize(line) - 1) * CardRuleWidth;

    Controls controls;
    int taken = 0;
    int left = rect.x;
    for (const CardField& field : line) {
        if (taken != 0) {
            controls.push_back(CardRule({left, rect.y, CardRuleWidth, rect.height}));
            left += CardRuleWidth;
        }
        // Each width is the difference between two rounded edges, so rounding errors never add up
        // and the row is filled exactly. With shares 4, 1 and 3 and a width of 379, the edges fall
        // at 189, 236 and 379, giving 189, 47 and 143; rounding each share by itself would give
        // 142 for the last and leave a gap.
        const int share = width * (taken + field.share) / shares - width * taken / shares;
        taken += field.share;
        controls.push_back(Edit(field.id, {left, rect.y, share, rect.height}, field.limit)
                               .without(WS_BORDER)
                               .coloured(colour::Black, colour::LightYellow)
                               .inFont(font));
        controls.back().placeholder = field.placeholder;
        left += share;
    }
    return controls;
}

constexpr int CardRowCount = 12;
constexpr int CardRuleHeight = 1;
constexpr int CardButtonBand = DialogButtonSize.height + 20;

/// From one field to the next, rules left out.
int CardRowPitch(Size editor) {
    // Rounds down, and the pixels left over end up around the buttons. If 336 remain after the
    // rules and the band, the pitch is 28.
    return (editor.height - CardRowCount * CardRuleHeight - CardButtonBand) / CardRowCount;
}

/// The fields over the area left of the binding, each at the foot of its row, and OK and Cancel centred
/// under them.
Controls LayOutCardEditor(Size area, bool usLayout, char otherPhoneKind) {
    using namespace ADDREDIT;
    constexpr int ButtonGap = 10;
    const int pitch = CardRowPitch(area);
    const int fieldHeight = 3 * pitch / 4;
    // The serif face is drawn in its regular weight, the lightest that it has.
    const Font font{.height = fieldHeight, .width = 6, .face = Face::Serif};

    Controls controls;
    // With a pitch of 28 the field is 21 high and starts at 7, which leaves the gap above it and
    // puts its rule right below, at 28.
    Rect row{0, pitch - fieldHeight, area.width, fieldHeight};
    for (const CardLine& line : CardLines(usLayout, otherPhoneKind)) {
        controls = controls + CardFields(line, row, font);
        controls.push_back(CardRule({row.x, row.bottom(), row.width, CardRuleHeight}));
        row.y += pitch + CardRuleHeight;
    }
    // The loop has left row on the eleventh line, after the ten of fields. The twelfth that
    // CardRowCount allows for is not drawn, and its height goes to the button area.
    controls.push_back(Static(SeeNote, row.shrunk(4, 0)).inFont(font));
    controls.push_back(CardRule({row.x, row.bottom(), row.width, CardRuleHeight}));

    const int spaceTop = row.bottom() + CardRuleHeight;
    // Centred across the fields' width, not the whole dialog's, and in the height left below the
    // last rule.
    const Point ok{(area.width - 2 * DialogButtonSize.width - ButtonGap) / 2,
                   spaceTop + (area.height - spaceTop - DialogButtonSize.height) / 2};
    controls.push_back(OkButton(ok));
    controls.push_back(CancelButton({ok.x + DialogButtonSize.width + ButtonGap, ok.y}, "Cancel"));
    return controls;
}

// Columns are 88 apart for buttons 84 wide, and rows 26 apart: column 2, row 1 lands at 200, 132.
ControlTemplate SearchChoice(int column, int row, ADDRSRC::Control id, std::string caption) {
    return RadioButton(id, {24 + 88 * column, 106 + 26 * row, 84, ChoiceHeight}, std::move(caption));
}

} // namespace

// The list has an empty rectangle and the buttons are given none, so whoever opens the dialog has
// to place them.
DialogTemplate ADDRESS::Dialog() {
    // The letters marked with "&" differ across all the buttons: Delete has D and DeleteMarked has
    // L. A new button needs one not yet taken.
    return {.background = colour::Teal,
            .controls = {
                Custom(std::string(CardListClass), CardList, {}).with(WS_TABSTOP),
                ToolButton(Insert, "&Insert", "insert"),
                ToolButton(Delete, "&Delete", "delete"),
                ToolButton(Select, "&Select", "select"),
                ToolButton(Search, "S&earch", "search"),
                ToolButton(Files, "&Files", "files"),
                ToolButton(Phone, "&Phone", "phone"),
                ToolButton(Note, "Note", "note"),
                ToolButton(Print, "Print", "print"),
                ToolButton(Copy, "Cop&y", "copy"),
                ToolButton(Extract, "Ex&tract", "extract"),
                ToolButton(DeleteMarked, "De&lete", "delete"),
                ToolButton(MarkedNote, "&Note", "note"),
                ToolButton(PrintMarked, "P&rint", "print"),
                ToolButton(Export, "E&xport", "export"),
                ToolButton(CancelSelection, "&Cancel", "cancel"),
            }};
}

DialogTemplate ADDREDIT::Dialog(Size size, bool usLayout, char otherPhoneKind) {
    const int bindingLeft = size.width - BinderRingSize.width;
    const int pitch = CardRowPitch(size);
    Controls controls = LayOutCardEditor({bindingLeft, size.height}, usLayout, otherPhoneKind);
    // Needs a pitch above zero to come to an end. With a pitch of 28 the rings start at 14, 42, 70
    // and so on, and one that would reach the bottom edge is left out.
    for (int top = pitch / 2; top + BinderRingSize.height < size.height; top += pitch)
        controls.push_back(
            Picture(Binding, {bindingLeft, top, BinderRingSize.width, BinderRingSize.height}, "binder-ring"));

    return {.size = size, .kind = DialogKind::Child, .background = colour::LightYellow, .controls = controls};
}

DialogTemplate ADDRSRC::Dialog(bool usLayout) {
    // The US layout has a second row of choices, so the frame and the dialog both grow by 26, the
    // row step in SearchChoice.
    const int choicesHeight = usLayout ? 86 : 60;
    const Size client{392, 134 + choicesHeight};
    Controls controls = {
        GroupFrame({12, 12, 368, 58}, "&Search For"),
        Edit(Text, {22, 36, 348, FieldHeight}, 35),
        GroupFrame({12, 78, 368, choicesHeight}, "Search In"),
        SearchChoice(0, 0, Name, "Na&me"),
        SearchChoice(1, 0, Company, "&Company"),
        SearchChoice(2, 0, Address, "&Address"),
        SearchChoice(3, 0, Note, "&Note"),
    };
    // The card has these fields only in the US layout. They follow the first four directly, so all
    // eight are one group of radio buttons.
    if (usLayout)
        controls =
            controls + Controls{SearchChoice(0, 1, City, "C&ity"), SearchChoice(1, 1, State, "S&tate"),
                                SearchChoice(2, 1, Zip, "&Zip"), SearchChoice(3, 1, Country, "C&ountry")};
    return {.caption = "Search Address Book", .size = client, .controls = controls + OkAndCancel(client)};
}

DialogTemplate ADDRDIR::Dialog() {
    return {.caption = "Address Book Directory",
            .size = {332, 272},
            .controls = {
                GroupFrame({12, 12, 200, 182}, "&Address Books"),
                ListBox(Books, {22, 36, 180, 148}),
                GroupFrame({12, 202, 200, 58}, "&File Name"),
                Edit(FileName, {22, 226, 180, FieldHeight}, 6),
                OkButton({224, 12}),
                CancelButton({224, 52}),
                DialogButton(Delete, {224, 92}, "&Delete", "delete"),
            }};
}

// There is no OK here: Dial has BS_DEFAULT, so it is the button that Enter presses.
DialogTemplate ADDRPHN_DIAL::Dialog() {
    return {.caption = "",
            .size = {340, 156},
            .controls = {
                GroupFrame({12, 12, 316, 88}, "&Number"),
                Edit(Number, {22, 36, 296, FieldHeight}, 35),
                RadioButton(Business, {24, 70, 94, ChoiceHeight}, "&Business"),
                RadioButton(Home, {128, 70, 90, ChoiceHeight}, "&Home"),
                RadioButton(Other, {228, 70, 90, ChoiceHeight}, "&Other"),
                DialogButton(Dial, {66, 112}, "&Dial", "dial").with(BS_DEFAULT),
                CancelButton({178, 112}),
            }};
}

// The Format frame stands between the two pairs of radio buttons and keeps them apart as groups,
// since no WS_GROUP is set here; keep a control between them.
DialogTemplate EXPORT_ADDR::Dialog() {
    constexpr Size Client{400, 218};
    return {.caption = "Address Book Export",
            .size = Client,
            .controls =
                Controls{
                    GroupFrame({12, 12, 376, 58}, "File &Name"),
                    Edit(FileName, {22, 36, 136, FieldHeight}, 8),
                    GroupFrame({12, 78, 156, 84}, "&Cards"),
                    RadioButton(AllCards, {24, 106, 136, ChoiceHeight}, "All Cards"),
                    RadioButton(SelectedCards, {24, 132, 136, ChoiceHeight}, "Selected Card(s)"),
                    GroupFrame({176, 78, 212, 84}, "&Format"),
                    RadioButton(Dbf, {188, 106, 194, ChoiceHeight}, "DBF (xBASE Compatible)"),
                    RadioButton(Sdf, {188, 132, 194, ChoiceHeight}, "SDF (Standard Data Format)"),
                } +
                OkAndCancel(Client)};
}

} // namespace kv
