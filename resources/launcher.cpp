/*
 * Builds the launcher's template: on the left a file browser with two columns of lists, on the
 * right the pop-up list, and the commands below. Labels come right before their controls, so that
 * their Alt letters lead there.
 */
#include "resources/launcher.h"

namespace kv {

DialogTemplate IDD_FILEOPEN::Dialog() {
    constexpr int DescriptionLength = 20;
    // Both fields start without text and show the current directory and file name, so they need
    // ids, unlike the labels beside them.
    const auto field = [](int id, Rect rect) { return Static(id, rect).inFont(BoldDialogFont); };
    return {.caption = "Program Launcher",
            .size = {620, 392},
            .controls = {
                GroupFrame({12, 12, 404, 324}),
                Label("Directory :", {24, 20, 72, 20}),
                field(Directory, {98, 20, 306, 20}),
                Label("File Name :", {24, 42, 72, 20}),
                field(FileName, {98, 42, 306, 20}),
                Label("&Files", {24, 68, 184, 20}),
                ListBox(Files, {24, 88, 184, 173}),
                Label("Di&rectories", {220, 68, 184, 20}),
                ListBox(Places, {220, 88, 184, 173}),
                Label("File &Type", {24, 274, 184, 20}),
                ComboBox(FileType, {24, 296, 184, FieldHeight}),
                Label("D&escription", {220, 274, 184, 20}),
                Edit(Description, {220, 296, 184, FieldHeight}, DescriptionLength),
                GroupFrame({428, 12, 180, 324}, "&Pop Up List"),
                ListBox(PopUpList, {440, 38, 156, 287}),
                DialogButton(Insert, {150, 348}, "&Insert", "insert").with(WS_DISABLED),
                DialogButton(Delete, {262, 348}, "&Delete", "delete").with(WS_DISABLED),
                DialogButton(Exit, {374, 348}, "E&xit", "exit"),
            }};
}

} // namespace kv
