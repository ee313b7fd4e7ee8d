/*
 * Lays out the two pickers through PickerLayout and works out where the columns of a row begin.
 * The headings use the same column functions that the header offers for the rows, so the two stay
 * in line as long as both start from RowWidth.
 */
#include "resources/pickers.h"

namespace kv {
namespace {

using namespace PICKER;

// LBS_DISABLENOSCROLL keeps the scroll bar in view even for a short list, so its width is always
// set aside.
constexpr int ListWidth = RowWidth + ScrollBarWidth + 2;

/// A heading's text starts with the blanks that set it above its column.
ControlTemplate Heading(int x, std::string text) {
    return Static(0, {12 + x, 56, ListWidth - x, 20}, std::move(text))
        .coloured(colour::White, colour::Teal)
        .inFont(BoldDialogFont);
}

/// The radio buttons, whose ids follow each other, stand side by side above the list.
DialogTemplate PickerLayout(std::string caption, int list, int firstRadio,
                            const std::vector<std::string>& radios, const Controls& headings) {
    constexpr Size Client{ListWidth + 24, 334};
    constexpr int ButtonTop = 290;
    Controls controls = {GroupFrame({12, 12, ListWidth, 36})};
    // Two buttons could have at least 218 each and are held to 130, while five share the width.
    // The list must not be empty, since its size is the divisor.
    const int pitch = std::min((ListWidth - 16) / static_cast<int>(radios.size()), 130);
    // The captions must come in the order of the ids: with All as 3004, index 3 becomes Parties,
    // 3007.
    for (int index = 0; index < std::ssize(radios); ++index)
        controls.push_back(RadioButton(firstRadio + index, {24 + index * pitch, 20, pitch - 4, ChoiceHeight},
                                       radios[index]));
    return {.caption = std::move(caption),
            .size = Client,
            .controls =
                controls +
                Controls{Static(0, {12, 56, ListWidth, 20}).coloured(colour::White, colour::Teal)} +
                headings +
                Controls{OwnerDrawnList(list, {12, 76, ListWidth, 202}).with(LBS_DISABLENOSCROLL),
                         DialogButton(Select, {Client.width / 2 - 8 - DialogButtonSize.width, ButtonTop},
                                      "&Select", "select")
                             .with(BS_DEFAULT),
                         CancelButton({Client.width / 2 + 8, ButtonTop}, "Cancel")}};
}

} // namespace

int PICKER::DateColumn(int rowWidth) {
    return rowWidth - TextWidth(SystemFont, "000000000") - 2;
}

// Counts on from the date, so a wider date moves the status too.
int PICKER::StatusColumn(int rowWidth) {
    return DateColumn(rowWidth) - TextWidth(SystemFont, "WWWWW");
}

DialogTemplate APPTODO::Dialog() {
    // The second heading spans two columns, and the blanks inside it set "Date" above the dates.
    return PickerLayout(
        "To Do Items", Entries, Now, {"To-Do &Now", "To-Do &Later"},
        {Heading(0, "  Description"), Heading(StatusColumn(RowWidth) - 8, "  Status       Date")});
}

DialogTemplate APPFOLLOW::Dialog() {
    return PickerLayout("Follow_up Items", Entries, All,
                        {"&All", "&People", "P&rojects", "Par&ties", "&Others"},
                        {Heading(0, " Description"), Heading(DateColumn(RowWidth) - 20, "      Date")});
}

} // namespace kv
