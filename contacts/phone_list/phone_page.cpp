/*
 * Places the controls of the phone list and draws its rows. Layout starts from the button row at
 * the bottom and fits the header strip, the list and the bottom strip into the room above it. The
 * headings and the row texts both take their columns from ColumnsOf, which keeps them in line with
 * each other at any width.
 */
#include "contacts/phone_list/phone_page.h"

#include "contacts/model/calls.h"
#include "resources/phone_list.h"
#include "shell/controls/layout.h"
#include "shell/controls/ruled_list.h"
#include "shell/support/dates.h"
#include "shell/support/times.h"

#include <algorithm>

namespace kv::contacts {

using namespace MTELE;

namespace {

constexpr int Margin = 10;
constexpr int WidestPage = 900;
constexpr int HeaderHeight = 28;
constexpr int LeastBottomStrip = 6;
constexpr int DateGap = 8;
constexpr RuledColours PageColours{colour::Blue, colour::LightYellow, colour::Navy, colour::Blue,
                                   colour::White};

// In pixels, with x counted from the left edge of a list row.
struct Column {
    int x = 0;
    int width = 0;
};

struct Columns {
    Column person;
    Column reason;
    Column date;
    Column time;
};

/// The person gets what the others leave.
Columns ColumnsOf(int rowWidth) {
    // The fixed columns are as wide as sample texts in the system font. With a row of 600 and
    // measured widths of 60 for time, 80 for date and 200 for reason, person gets 260; reason then
    // starts at 270, date at 465 and time at 535.
    const int time = TextWidth(SystemFont, "000000W");
    const int date = TextWidth(SystemFont, "000000000") + DateGap;
    const int reason = TextWidth(SystemFont, "WWPayment Reminder Call ");
    const int person = rowWidth - time - date - reason;
    return {
        {4, person}, {person + 10, reason - 12}, {person + reason + 5, date}, {rowWidth - time - 5, time}};
}

void PlaceHeadings(Window dialog) {
    const Rect row = ListRowRect(dialog[List], 0);
    // The headings belong to the dialog and not to the list, so the list's own position is added
    // to the row's.
    const int left = GetWindowRect(dialog[List]).x + row.x;
    const auto place = [&](Control heading, Column column) {
        MoveWindow(dialog[heading], {left + column.x, Margin, column.width, HeaderHeight});
    };
    const Columns columns = ColumnsOf(row.width);
    place(PersonHeading, columns.person);
    place(ReasonHeading, columns.reason);
    place(DateHeading, columns.date);
    place(TimeHeading, columns.time);
}

void DrawPhoneRowText(const DrawItem& item, const PhoneRecord& call, Colour ink) {
    const auto draw = [&](Column column, std::string_view text) {
        DrawRowText(item, column.x, column.width, text, ink);
    };
    const Columns columns = ColumnsOf(item.rect.width);
    draw(columns.person, call.person);
    draw(columns.reason, call.reason);
    draw(columns.date, DisplayDate(call.date));
    draw(columns.time, DisplayTime(call.time));
    if (!call.note.empty())
        DrawBitmapAtRight(item.canvas, item.rect, "TODOLNOTESYM");
}

} // namespace

void LayOutPhoneList(Window dialog) {
    const int buttonTop = PlaceButtonRow(
        dialog, {{Insert}, {Delete}, {ToCall, Call}, {Lookup}, {Phone}, {Dialer}, {Note}, {Print}});
    const int clientWidth = GetClientRect(dialog).width;
    // A client width of 1000 gives a page of 900 starting at 50; a width of 800 gives 780 starting
    // at 10.
    const int width = std::min(clientWidth - 2 * Margin, WidestPage);
    const Rect header{(clientWidth - width) / 2, Margin, width, HeaderHeight};
    const int bottom = buttonTop - Margin;

    // The list holds whole rows inside its border, and the bottom strip takes up the rest.
    const int rowHeight = ListRowRect(dialog[List], 0).height;
    // With bottom at 490, the header ending at 38 and rows of 20, (490 - 38 - 6) / 20 gives 22
    // rows. The list is then 442 high and ends at 480, which leaves 10 for the strip.
    const int rows = (bottom - header.bottom() - LeastBottomStrip) / rowHeight;
    const Rect list{header.x, header.bottom(), width, rows * rowHeight + 2};
    MoveWindow(dialog[HeaderStrip], header);
    MoveWindow(dialog[List], list);
    MoveWindow(dialog[BottomStrip], Rect::fromEdges(list.x, list.bottom(), list.right(), bottom));
    // Comes last because the headings are placed from the list's new position.
    PlaceHeadings(dialog);
}

bool DrawPhoneListItem(const TableHandle& calls, const DrawItem& item) {
    const std::optional<Colour> ink = DrawRuledRow(item, PageColours);
    const std::optional<PhoneRecord> call =
        ink ? ReadPhoneRecord(calls, static_cast<RecordNumber>(item.data)) : std::nullopt;
    if (!call)
        return true;
    DrawPhoneRowText(item, *call, *ink);
    // IsCallDone reads the record that ReadPhoneRecord has just gone to, so nothing may move the
    // table in between. The strike is drawn after the text to lie over it.
    if (IsCallDone(calls))
        StrikeRow(item);
    return true;
}

} // namespace kv::contacts
