/*
 * Lays out a name editor, with an edit above a list and the buttons to their right, whose width
 * grows with the longest name it takes.
 */
#include "resources/name_list.h"

namespace kv {

DialogTemplate NAME_LIST::Dialog(std::string caption, int nameLength, Fields fields) {
    constexpr int CharacterWidth = 7;
    // A nameLength of 25 gives 110 + 7 * 25 = 285, which puts the buttons at 329.
    const int width = 110 + CharacterWidth * nameLength;
    const int buttonLeft = width + 44;
    return {.caption = std::move(caption),
            .size = {buttonLeft + DialogButtonSize.width + 12, 232},
            .controls = {GroupFrame({12, 12, width + 20, 208}),
                         Edit(fields.name, {22, 22, width, FieldHeight}, nameLength),
                         ListBox(fields.names, {22, 54, width, 156}),
                         DialogButton(Insert, {buttonLeft, 12}, "&Insert", "insert"),
                         DialogButton(Delete, {buttonLeft, 52}, "&Delete", "delete"),
                         OkButton({buttonLeft, 188})}};
}

} // namespace kv
