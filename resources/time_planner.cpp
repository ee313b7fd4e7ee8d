/*
 * Describes the windows of the time planner as templates, and turns a stored category into its
 * name. The calendar and the diary give neither caption nor size, and leave their main parts with
 * empty rectangles, so their layout is not settled here. The other dialogs have a fixed client
 * size, lay out their controls in absolute coordinates and append the OK and Cancel row, which
 * takes its place from that same size.
 */
#include "resources/time_planner.h"

namespace kv {
namespace {

// The empty rectangle means that the template fixes neither place nor size.
ControlTemplate Strip(int id) {
    return Static(id, {}).coloured(colour::LightCyan, colour::Navy);
}

// Names a text colour alone, where Strip also gives the navy ground.
ControlTemplate StripText(int id, const Font& font) {
    return Static(id, {}).coloured(colour::LightCyan).inFont(font);
}

// A static control, so the user can read the value but not edit it.
ControlTemplate Value(int id, Rect rect) {
    return Static(id, rect).coloured(colour::Navy).inFont(BoldDialogFont);
}

} // namespace

// The stored characters run past the digits: '9' gives "Dinner", ':' gives index 10, "0:30 Hrs",
// and 'E' gives 21, "6:00 Hrs". The order of CategoryNames is therefore part of the stored format.
std::string_view CategoryName(char category) {
    // A character below '0' gives a negative difference, which the cast turns into a huge index,
    // so the single upper check rejects both ends.
    const auto index = static_cast<std::size_t>(category - '0');
    return index < CategoryNames.size() ? CategoryNames[index] : "";
}

// Year and Month each caption two buttons and carry no & letter; the ids and pictures tell the
// pairs apart.
DialogTemplate MAPPOINT::Dialog() {
    return {.background = colour::Teal,
            .controls = {
                Custom(std::string(GridClass), Grid, {}).with(WS_TABSTOP),
                ToolButton(PreviousYear, "Year", "previous-year"),
                ToolButton(PreviousMonth, "Month", "previous-month"),
                ToolButton(Holiday, "Holid&ay", "holiday"),
                ToolButton(Event, "Eve&nt", "event"),
                ToolButton(Diary, "&Diary", "diary"),
                ToolButton(Search, "S&earch", "search"),
                ToolButton(Week, "&Week", "week"),
                ToolButton(NextMonth, "Month", "next-month"),
                ToolButton(NextYear, "Year", "next-year"),
            }};
}

DialogTemplate DIARY::Dialog() {
    // Both day buttons take this one rectangle, so only its size tells them anything: until they
    // are moved they share one place.
    constexpr Rect DayButton{0, 0, 88, 24};
    return {.background = colour::Teal,
            .controls = {
                Custom(std::string(BannerClass), Banner, {}),
                Strip(DateBand),
                StripText(DateText, {.height = 20, .bold = true}),
                Strip(HolidayStrip),
                StripText(HolidayText, StripFont),
                Strip(EventStrip),
                StripText(EventText, StripFont),
                OwnerDrawnList(Slots, {}).coloured(colour::Navy, colour::LightCyan),
                ToolButton(Insert, "&Insert", "insert"),
                ToolButton(Delete, "&Delete", "delete"),
                ToolButton(ToDo, "&ToDo", "to-do-lists"),
                ToolButton(FollowUp, "&Followup", "follow-up"),
                ToolButton(Reschedule, "Re&schedule", "reschedule"),
                ToolButton(Note, "&Note", "note"),
                ToolButton(Calendar, "Calendar", "calendar"),
                ToolButton(Print, "P&rint", "print"),
                PictureButton(PreviousDay, DayButton, "Previous", "previous-month"),
                PictureButton(NextDay, DayButton, "Next", "next-month"),
            }};
}

// By Windows convention the & letter of a caption leads to the control after it, so each captioned
// frame stands directly before its field in the list. Keep that order when adding one.
DialogTemplate APPCH::Dialog() {
    // The frames keep 12 from the edges and 8 from each other: 12 + 262 + 8 = 282 starts the right
    // column, which ends at 428. The note frame and the last frame on the right both end at 276.
    constexpr Size Client{440, 332};
    return {.caption = "",
            .size = Client,
            .controls =
                Controls{
                    GroupFrame({12, 12, 416, 58}, "&Description"),
                    Edit(Description, {22, 36, 396, FieldHeight}, 35),
                    GroupFrame({12, 78, 262, 198}, "&Note"),
                    MultiLineEdit(Note, {22, 102, 242, 164}),
                    GroupFrame({282, 78, 146, 58}, "&Frequency"),
                    ComboBox(Frequency, {292, 102, 126, FieldHeight}),
                    GroupFrame({282, 144, 146, 58}, "&Category"),
                    ComboBox(Category, {292, 168, 126, FieldHeight}),
                    GroupFrame({282, 210, 146, 66}),
                    RadioButton(KeyChoice, {294, 220, 120, ChoiceHeight}, "&Key"),
                    RadioButton(RegularChoice, {294, 246, 120, ChoiceHeight}, "&Regular"),
                } +
                OkAndCancel(Client)};
}

// The From half holds only static values, so its labels have no & letter; the To half repeats the
// layout 182 further right with fields that can be edited. The spin bar starts at 252 + 78 = 330,
// flush with the time field.
DialogTemplate RESDIARY::Dialog() {
    constexpr Size Client{380, 232};
    return {.caption = "Reschedule",
            .size = Client,
            .controls =
                Controls{
                    GroupFrame({12, 12, 356, 54}, "Appointment"),
                    Value(Description, {22, 34, 336, FieldHeight}),
                    GroupFrame({12, 74, 174, 102}, "From"),
                    Label("Date", {22, 102, 44, FieldHeight}),
                    Value(FromDate, {70, 102, 96, FieldHeight}),
                    Label("Time", {22, 138, 44, FieldHeight}),
                    Value(FromTime, {70, 138, 96, FieldHeight}),
                    GroupFrame({194, 74, 174, 102}, "To"),
                    Label("&Date", {204, 102, 44, FieldHeight}),
                    DateField(ToDate, {252, 102}),
                    Label("&Time", {204, 138, 44, FieldHeight}),
                    Edit(ToTime, {252, 138, 78, FieldHeight}, 6),
                    SpinBar(TimeSpin, {330, 138, SpinBarWidth, FieldHeight}).with(WS_TABSTOP),
                } +
                OkAndCancel(Client)};
}

// The title line serves as column headings here. It drops the centring because its spaces have to
// place the words from the left edge, over the columns of the list. It ends at 12 + 22 = 34, where
// the list begins with the same left edge and width.
DialogTemplate APPSRCH::Dialog() {
    constexpr Size Client{480, 334};
    return {
        .caption = "Appointments Found",
        .size = Client,
        .controls =
            Controls{
                TitleLine(0, {12, 12, 456, 22}, " Date          Time      Description").without(SS_CENTER),
                OwnerDrawnList(Hits, {12, 34, 456, 244}),
            } +
            OkAndCancel(Client)};
}

DialogTemplate SETEVNT::Dialog() {
    // The buttons stand at 332, which is 12 past the right edge of the list. The list ends at 246
    // and the lower frames start 8 below it.
    constexpr Size Client{440, 368};
    return {.caption = "Set Holidays/Events",
            .size = Client,
            .controls =
                Controls{
                    GroupFrame({12, 12, 308, 36}),
                    RadioButton(Holidays, {40, 20, 110, ChoiceHeight}, "&Holidays"),
                    RadioButton(Events, {180, 20, 110, ChoiceHeight}, "&Events"),
                    OwnerDrawnList(Entries, {12, 54, 308, 192}),
                    DialogButton(Insert, {332, 54}, "&Insert", "insert"),
                    DialogButton(Delete, {332, 94}, "&Delete", "delete"),
                    GroupFrame({12, 254, 116, 58}, "D&ate"),
                    DateField(Date, {22, 278}),
                    GroupFrame({136, 254, 292, 58}, "De&scription"),
                    Edit(Description, {146, 278, 272, FieldHeight}, 20),
                } +
                OkAndCancel(Client)};
}

} // namespace kv
