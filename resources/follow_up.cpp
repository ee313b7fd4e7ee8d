/*
 * Builds the templates of the follow-up page, its two editors and its search dialog. Both editors
 * come from NotesAndDate, which stacks notes, date and buttons below whatever controls it is
 * given, so they share the ids of FOLLOWUP_EDIT.
 */
#include "resources/follow_up.h"

namespace kv {
namespace {

constexpr int EditorWidth = 420;

/// The notes, the date and the buttons, from that height down.
DialogTemplate NotesAndDate(std::string caption, const Controls& above, int top) {
    using namespace FOLLOWUP_EDIT;
    // The parts below top need 298 pixels: 176 for the notes, a gap of 8, 58 for the date and 56
    // for the buttons. With top at 78 the dialog is 376 high, with 12 it is 310.
    const Size client{EditorWidth, top + 298};
    return {.caption = std::move(caption),
            .size = client,
            .controls =
                above +
                Controls{GroupFrame({12, top, 396, 176}, "&Notes"),
                         MultiLineEdit(Notes, {22, top + 24, 376, 142}),
                         GroupFrame({12, top + 184, 396, 58}, "&Date"), DateField(Date, {22, top + 208})} +
                OkAndCancel(client)};
}

} // namespace

// Unselect and Unsearch start hidden, next to the buttons they undo. The page's window class has
// to be registered before the page can be created.
DialogTemplate FOLLOWUP_TOOL::Dialog() {
    return {.background = colour::Teal,
            .controls = {Custom(std::string(PageClass), Page, {}).with(WS_TABSTOP),
                         ToolButton(Insert, "&Insert", "insert"), ToolButton(Delete, "&Delete", "delete"),
                         ToolButton(Select, "&Select", "select"),
                         ToolButton(Unselect, "&UnSelect", "unselect").with(WS_HIDDEN),
                         ToolButton(Search, "Sea&rch", "search"),
                         ToolButton(Unsearch, "&Unsearch", "unsearch").with(WS_HIDDEN),
                         ToolButton(Note, "&Note", "note"), ToolButton(Print, "&Print", "print")}};
}

DialogTemplate FOLLOWUP_EDIT::Dialog(int titleLength) {
    // The title's frame ends at 12 + 58 = 70, so the notes start 8 pixels below it, at 78.
    return NotesAndDate(
        "Follow-Up",
        {GroupFrame({12, 12, 396, 58}, "&Title"), Edit(Title, {22, 36, 376, FieldHeight}, titleLength)}, 78);
}

DialogTemplate FU_NOTE::Dialog(std::string title) {
    return NotesAndDate(std::move(title), {}, 12);
}

DialogTemplate FOLLOWSRC::Dialog() {
    constexpr Size Client{360, 126};
    constexpr int TextLength = 35;
    return {.caption = "Search Note",
            .size = Client,
            .controls = Controls{GroupFrame({12, 12, 336, 58}, " &Search For"),
                                 Edit(Text, {22, 36, 316, FieldHeight}, TextLength)} +
                        OkAndCancel(Client, "OK", "Cancel")};
}

} // namespace kv
