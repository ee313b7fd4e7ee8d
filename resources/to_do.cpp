/*
 * Describes the to-do window and its dialogs for editing, sorting and selecting tasks. The
 * window's template leaves its size open, while the dialogs have fixed sizes and absolute
 * coordinates. Groups of radio buttons come from RadioColumn, which counts ids up from the first,
 * so the enums in the header must list each group without gaps and in the order of its captions.
 */
#include "resources/to_do.h"

namespace kv {
namespace {

/// Radio buttons one below the other, with ids that follow each other.
Controls RadioColumn(int firstId, Rect first, const std::vector<std::string>& captions) {
    constexpr int Pitch = 26;
    Controls radios;
    for (int row = 0; row < std::ssize(captions); ++row)
        radios.push_back(RadioButton(firstId + row, first.moved(0, row * Pitch), captions[row]));
    return radios;
}

// Used by two dialogs with enums of their own; each must keep High, Medium and Low in sequence.
Controls PriorityRadios(int highId, Point at) {
    return RadioColumn(highId, {at.x, at.y, 84, ChoiceHeight}, {"&High", "&Medium", "&Low"});
}

} // namespace

// Both headers get the same class and rectangle, so they lie on each other. Headers and tab fix
// only their height here. Unselect starts hidden, and the list keeps its scroll bar, disabled,
// when there is nothing to scroll.
DialogTemplate MTODO::Dialog() {
    return {.background = colour::Teal,
            .controls = {Picture(Emblem, {0, 0, 56, 56}, "to-do-lists"),
                         Custom(std::string(HeaderClass), Header, {0, 0, 0, 56}),
                         Custom(std::string(HeaderClass), SecondHeader, {0, 0, 0, 56}),
                         OwnerDrawnList(Tasks, {}).with(LBS_DISABLENOSCROLL),
                         Custom(std::string(TabClass), Tab, {0, 0, 0, 40}),
                         ToolButton(Insert, "&Insert", "insert"), ToolButton(Swap, "S&wap", "swap"),
                         ToolButton(Sort, "So&rt", "sort"), ToolButton(Select, "&Select", "select"),
                         ToolButton(Unselect, "&Unselect", "unselect").with(WS_HIDDEN),
                         ToolButton(Cut, "&Cut", "cut"), ToolButton(Paste, "P&aste", "paste"),
                         ToolButton(Note, "&Note", "note"), ToolButton(Print, "&Print", "print")}};
}

// The caller supplies the length for the description field, so no limit is repeated here.
DialogTemplate TODOADDMOD::Dialog(int descriptionLength) {
    constexpr Size Client{440, 418};
    return {.caption = "Things To-Do",
            .size = Client,
            .controls =
                Controls{GroupFrame({12, 12, 416, 58}, "&Task Description"),
                         Edit(Description, {22, 36, 396, FieldHeight}, descriptionLength),
                         GroupFrame({12, 78, 416, 128}, "&Notes"), MultiLineEdit(Notes, {22, 102, 396, 94}),
                         GroupFrame({12, 214, 124, 148}, "&Due Date"), DateField(DueDate, {22, 238}),
                         GroupFrame({144, 214, 152, 148}, "&Status"), ListBox(Status, {154, 238, 132, 116}),
                         GroupFrame({304, 214, 124, 148}, "Priority")} +
                PriorityRadios(High, {316, 240}) + OkAndCancel(Client)};
}

// The captions follow the enum: Priority is 102, Due Date 103 and Status 104.
DialogTemplate TDSORT::Dialog() {
    constexpr Size Client{232, 164};
    return {.caption = "Sort On",
            .size = Client,
            .controls =
                Controls{GroupFrame({12, 12, 208, 96})} +
                RadioColumn(Priority, {28, 24, 176, ChoiceHeight}, {"&Priority", "&Due Date", "&Status"}) +
                OkAndCancel(Client)};
}

DialogTemplate TDSEL::Dialog() {
    constexpr Size Client{424, 212};
    // Builds a check box with a frame beneath it. The frame has no caption, since the check box
    // serves as its heading, but it does have an id by which it can be addressed.
    const auto criterion = [](int boxId, std::string caption, int frameId, int x) {
        return Controls{
            CheckBox(boxId, {x + 2, 12, 120, ChoiceHeight}, std::move(caption)).inFont(BoldDialogFont),
            GroupFrame({x, 36, 128, 120}, "", frameId)};
    };
    // The frames start at 12, 148 and 284, each 128 wide with a gap of 8. Their contents have
    // absolute positions, so moving a criterion means moving its contents as well.
    return {.caption = "Select On",
            .size = Client,
            .controls = criterion(ByPriority, "&Priority", PriorityFrame, 12) +
                        PriorityRadios(High, {26, 48}) + criterion(ByDate, "&Date", DateFrame, 148) +
                        RadioColumn(Today, {162, 48, 104, ChoiceHeight}, {"&Today's", "Date &Upto"}) +
                        Controls{DateField(Date, {162, 102})} +
                        criterion(ByStatus, "&Status", StatusFrame, 284) +
                        Controls{ListBox(Statuses, {292, 44, 112, 104})} + OkAndCancel(Client)};
}

} // namespace kv
