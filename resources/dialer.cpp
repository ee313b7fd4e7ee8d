/*
 * Builds the templates of the keypad dialer, of the list of stored entries and of the form that
 * adds one. The keypad and the commands below it share one grid, so a change to KeyAt moves both.
 * The list and the form each serve two purposes: forCodes switches their wording between phone
 * numbers and dialing codes, while the control ids stay the same.
 */
#include "resources/dialer.h"

namespace kv {
namespace {

constexpr const char* CodesCaption = "Long Distance Dialing Codes";

/// The keypad has three columns; its places are counted along the rows.
Rect KeyAt(int place) {
    // Place 10, for example, is column 1 of row 3 and gives x = 118, y = 260.
    return {14 + 104 * (place % 3), 122 + 46 * (place / 3), 96, 40};
}

// The digit sets the id and the caption, the place only the position. They are separate because 0
// sits at place 10, while 1 to 9 sit one place below their value.
ControlTemplate DigitKey(int digit, int place) {
    return PictureButton(DIAL::Key0 + digit, KeyAt(place), "&" + std::to_string(digit), "")
        .with(BS_KEYPAD)
        .inFont({.height = 22, .bold = true});
}

ControlTemplate DisplayLine(DIAL::Control id, int top, Colour ink, const Font& font) {
    return Static(id, {17, top, 298, 26}).with(SS_CENTER).coloured(ink, colour::Black).inFont(font);
}

// SS_NOPREFIX would show the ampersand as text; without it, the ampersand marks the Alt letter
// that leads to the edit field after the label.
ControlTemplate FieldLabel(int id, int top, std::string text) {
    return Static(id, {24, top, 100, FieldHeight}, std::move(text)).without(SS_NOPREFIX);
}

} // namespace

DialogTemplate DIAL::Dialog() {
    Controls controls = {
        TitleLine(Title, {14, 10, 304, 24}, "Korvane Dialer").coloured(colour::Cyan, colour::Black),
        DisplayLine(NumberLine, 45, colour::Yellow, {.height = 18, .bold = true}),
        DisplayLine(DescriptionLine, 81, colour::Green, DialogFont),
    };
    for (int digit = 1; digit <= 9; ++digit)
        controls.push_back(DigitKey(digit, digit - 1));
    // The commands take the fifth row of the grid, 8 pixels lower to set them apart: place 12 is
    // at 14, 306 and moves to 14, 314.
    const auto commandAt = [](int place) { return KeyAt(place).moved(0, 8).origin(); };
    return {.size = {332, 360},
            .background = colour::LightYellow,
            .controls = controls + Controls{
                                       PictureButton(Codes, KeyAt(9), "L&G", "long-distance"),
                                       DigitKey(0, 10),
                                       PictureButton(StoredNumbers, KeyAt(11), "&Mem", "stored-numbers"),
                                       DialogButton(Dial, commandAt(12), "&Dial", "dial").with(BS_DEFAULT),
                                       DialogButton(Clear, commandAt(13), "C&lear", "clear"),
                                       DialogButton(Cancel, commandAt(14), "&Cancel", "cancel"),
                                   }};
}

DialogTemplate DIALLIST::Dialog(bool forCodes) {
    // The second heading is positioned by the spaces inside the text, so another font or wording
    // shifts it against the rows of the list.
    const char* header =
        forCodes ? "STATION                  DIALING #" : "NAME                       PHONE #";
    return {.caption = forCodes ? CodesCaption : "Phone Number List",
            .size = {374, 269},
            .controls = {
                Static(Header, {15, 12, 233, 20}, header).coloured(colour::Navy).inFont(SystemFont),
                OwnerDrawnList(List, {12, 34, 242, 223}).with(LBS_DISABLENOSCROLL),
                DialogButton(Insert, {266, 34}, "&Insert", "insert"),
                DialogButton(Delete, {266, 74}, "&Delete", "delete"),
                OkButton({266, 225}, "Ok"),
            }};
}

DialogTemplate DIALADD::Dialog(bool forCodes) {
    constexpr Size Client{340, 144};
    constexpr int NameLength = 20;
    constexpr int NumberLength = 12;
    constexpr int CodeLength = 7;
    return {.caption = forCodes ? CodesCaption : "Phone Details",
            .size = Client,
            .controls =
                Controls{GroupFrame({12, 12, 316, 76}),
                         FieldLabel(NameLabel, 22, forCodes ? "&Station" : "&Person to Call"),
                         Edit(Name, {126, 22, 190, FieldHeight}, NameLength),
                         FieldLabel(NumberLabel, 54, forCodes ? "&Dialing Code" : "Phone &Number"),
                         Edit(Number, {126, 54, 130, FieldHeight}, forCodes ? CodeLength : NumberLength)} +
                OkAndCancel(Client)};
}

} // namespace kv
