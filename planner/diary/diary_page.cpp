/*
 * Places the diary's controls for the dialog's present size and draws its banner, rows and event
 * lines. LayoutDiaryDialog works from both ends: the buttons set the lower limit, the banner and
 * the date band the upper one, and the list takes the room between, less a reserve for the strips.
 * The drawing functions get the date, the slots and the font from their caller, and nothing is
 * kept here between calls.
 */
#include "planner/diary/diary_page.h"

#include "resources/time_planner.h"
#include "shell/controls/layout.h"
#include "shell/controls/ruled_list.h"
#include "shell/data/holidays.h"
#include "shell/support/dates.h"
#include "shell/support/text.h"

namespace kv::planner {
namespace {

using namespace DIARY;

constexpr int Margin = 10;
constexpr int Gap = 2;
constexpr int DateBandHeight = 28;
constexpr int StripHeight = 22;
constexpr RuledColours DiaryColours{colour::Blue, colour::LightCyan, colour::Navy, colour::Blue,
                                    colour::Cyan};

// The two buttons keep their size and the text gets the rest. In a band 400 wide with buttons 20
// wide the pitch is 22: the text is 354 wide, and the buttons start 44 and 22 from the right end,
// which leaves a gap of 2 behind the last.
void LayOutDateBand(Window dialog, const Rect& band) {
    const Size button = GetWindowRect(dialog[NextDay]).size();
    const int pitch = button.width + Gap;
    MoveWindow(dialog[DateBand], band);
    MoveWindow(dialog[DateText], {band.x + Gap, band.y, band.width - 2 * pitch - Gap, band.height});
    MoveWindowTo(dialog[PreviousDay], {band.right() - 2 * pitch, band.centred(button).y});
    MoveWindowTo(dialog[NextDay], {band.right() - pitch, band.centred(button).y});
}

/// Makes the rows a little higher where that lets a whole number of them fill the room.
Rect LayOutSlots(Window list, Rect room) {
    // The list must have its full height before its rows are counted, as ListPageRows is asked
    // about the window as it stands.
    MoveWindow(list, room);
    // The first row's offset serves as the border's thickness, at the bottom as well as at the
    // top.
    const int border = ListRowRect(list, 0).y;
    const int inside = room.height - 2 * border;
    // At least one row, since the count divides the height below.
    const int rows = std::max(ListPageRows(list), 1);
    ListSetRowHeight(list, inside / rows);
    // The remainder comes off the list. With 205 pixels inside and 10 rows, a row becomes 20 high
    // and the list 5 shorter, so it ends on a row's edge.
    room.height -= inside % rows;
    MoveWindow(list, room);
    return room;
}

void LayOutStrip(Window strip, Window text, const Rect& rect) {
    MoveWindow(strip, rect);
    MoveWindow(text, rect.shrunk(Margin / 2, 0));
}

// The columns are measured with sample texts in the canvas's own font, so they follow a change of
// font. "WFollow-up" makes the category column wide enough for that name.
void DrawDiaryRowText(const Slot& slot, const DrawItem& item, Colour ink) {
    const int timeLeft = item.canvas.textWidth("W") + 4;
    const int categoryLeft = timeLeft + item.canvas.textWidth("000000W") + 2;
    const int textLeft = categoryLeft + item.canvas.textWidth("WFollow-up") + 2;
    int textRight = item.rect.width;
    if (!slot.note.empty()) {
        constexpr std::string_view NoteSymbol = "TELENOTESYM";
        DrawBitmapAtRight(item.canvas, item.rect, NoteSymbol);
        // The description stops short of the note symbol instead of running under it.
        textRight -= PictureSize(NoteSymbol).width;
    }
    DrawRowText(item, 2, timeLeft, std::string(1, FrequencyLetter(slot.frequency)), ink);
    DrawRowText(item, timeLeft, categoryLeft - timeLeft, DisplayTime(slot.time), ink);
    DrawRowText(item, categoryLeft, textLeft - categoryLeft, CategoryName(slot.category), ink);
    DrawRowText(item, textLeft, textRight - textLeft, slot.description, ink);
}

} // namespace

void LayoutDiaryDialog(Window dialog) {
    // The buttons come first because the top of their row limits the list.
    const int buttonTop = PlaceButtonRow(
        dialog, {{Insert}, {Delete}, {ToDo}, {FollowUp}, {Reschedule}, {Note}, {Calendar}, {Print}});
    const Rect page = GetClientRect(dialog).shrunk(Margin, 0);
    const Size banner = PictureSize(BannerPicture);
    MoveWindow(dialog[Banner], {page.centred(banner).x, Margin, banner.width, banner.height});

    const Rect band{page.x, Margin + banner.height, page.width, DateBandHeight};
    LayOutDateBand(dialog, band);
    // Below the list's room 26 pixels stay free: 22 for the strips and two gaps of 2.
    const Rect list = LayOutSlots(dialog[Slots], Rect::fromEdges(page.x, band.bottom(), page.right(),
                                                                 buttonTop - StripHeight - 2 * Gap));
    // The strips hang on the list's shortened lower edge, so the pixels it gave up end below them.
    // On a page 401 wide both are 199 wide; the second moves by 202 and so ends flush with the
    // page.
    const Rect strip{page.x, list.bottom(), (page.width - Gap) / 2, StripHeight};
    LayOutStrip(dialog[HolidayStrip], dialog[HolidayText], strip);
    LayOutStrip(dialog[EventStrip], dialog[EventText], strip.moved(page.width - strip.width, 0));
}

void SetDiaryDateBanner(Window dialog, std::string_view date) {
    SetWindowText(dialog[DateText], " " + A4CDOW(date) + "   " +
                                        A4FORMAT(date, IsMonthFirst() ? "MMM DD, CCYY" : "DD MMM, CCYY"));
}

// The row number indexes the slots directly, without a bounds check, so list and vector must have
// the same order. A row for which DrawRuledRow gives no ink gets no text.
void DrawDiaryItem(const std::vector<Slot>& slots, const DrawItem& item) {
    if (const std::optional<Colour> ink = DrawRuledRow(item, DiaryColours))
        DrawDiaryRowText(slots[item.row], item, *ink);
}

/// Kept free at a strip's right end.
constexpr int StripPadding = 5;

void ShowDayEventLines(std::string_view date, Window eventLine, Window holidayLine, const Font& font,
                       bool blankBeforeHoliday) {
    // Both lines are emptied first: a day without an event or holiday has no entry that would
    // overwrite the previous day's text.
    SetWindowText(eventLine, "");
    SetWindowText(holidayLine, "");
    for (const EventEntry& entry : LookUpDayEvents(date).entries) {
        const bool isHoliday = entry.kind == HolidayKind;
        const Window line = isHoliday ? holidayLine : eventLine;
        const std::string text = (isHoliday && blankBeforeHoliday ? " " : "") + TrimLeft(entry.text());
        SetWindowText(line, CutToWidth(font, text, GetClientRect(line).width - StripPadding));
    }
}

Result DiaryBannerWndProc(Window banner, const Message& message) {
    if (message.id != WM_PAINT)
        return DefWindowProc(banner, message);
    message.canvas().picture(GetClientRect(banner), BannerPicture);
    return 0;
}

} // namespace kv::planner
