/*
 * Paints a month as a grid of days, with the same routines for screen and paper.
 * PaintMonthCalendar lays out the area, puts the canvas, layout and working day into one Sheet,
 * and passes that through the title, the weekday band, the rules and the days. Coloured bands are
 * filled before the text and lines that lie on them. Painting places its cells with cellRect, and
 * cellAt is the way back from a point to a cell.
 */
#include "planner/month_sheet/month_sheet.h"

#include "platform/system/charset.h"
#include "shell/support/dates.h"
#include "shell/support/text.h"

namespace kv::planner {
namespace {

constexpr Font TitleFont{.height = 18, .width = 18, .bold = true, .face = Face::Serif};
constexpr Font PaperHeadingFont{.height = 16, .width = 7, .bold = true};
constexpr Font PaperTextFont{.height = 10, .width = 4};
constexpr Font LargestScreenTextFont{.height = 12, .width = 5};

constexpr int TitlePadding = 6;
/// From a cell's corner to its number.
constexpr Point CellInset{4, 4};
constexpr int MarkInset = 7;

/// What the parts of one painting share.
struct Sheet {
    Canvas canvas;
    MonthLayout layout;
    WorkingDay workingDay;
    bool onScreen = true;

    // Callers name just the screen colour; on paper it turns black here.
    Colour ink(Colour screenColour) const { return onScreen ? screenColour : colour::Black; }
    Font headingFont() const { return onScreen ? SystemFont : PaperHeadingFont; }
};

/// Small enough for four lines to fit below a day's number.
Font ScreenTextFont(int cellHeight) {
    Font font = LargestScreenTextFont;
    // Room is what the day's number and a quarter of its height leave over. With 42 left, 4 * 12
    // and 4 * 11 are too much and 4 * 10 fits, so the height becomes 10. A cell without room ends
    // at height 1, never at 0 or below.
    const int room = cellHeight - SystemFont.height - SystemFont.height / 4;
    while (font.height > 1 && 4 * font.height > room)
        --font.height;
    return font;
}

void PaintTitle(Sheet& sheet, std::string_view date) {
    if (sheet.onScreen)
        sheet.canvas.fill(sheet.layout.title, colour::Teal);
    sheet.canvas.setFont(TitleFont);
    sheet.canvas.textIn(sheet.layout.title, UpperCase(A4CMONTH(date)) + A4FORMAT(date, "  CCYY"),
                        sheet.ink(colour::White), DT_CENTER);
}

void PaintWeekdays(Sheet& sheet) {
    const Rect& band = sheet.layout.weekdays;
    if (sheet.onScreen)
        sheet.canvas.fill(band, colour::LightCyan);
    sheet.canvas.setFont(sheet.headingFont());
    // Columns count from 0 but weekdays from 1, hence the + 1 for the name and for the day off.
    for (int column = 0; column < GridColumns; ++column) {
        const std::string name = ShortDayName(column + 1);
        const Rect place{sheet.layout.cellRect({0, column}).x, band.y, sheet.layout.cell.width, band.height};
        // The white box is as wide as the name in the current font, so the font has to be set
        // before the loop.
        if (sheet.onScreen)
            sheet.canvas.fill(place.centred({sheet.canvas.textWidth(name), band.height}), colour::White);
        sheet.canvas.textIn(place, sheet.onScreen ? name : UpperCase(name),
                            sheet.ink(sheet.workingDay.isDayOff(column + 1) ? colour::Red : colour::Black),
                            DT_CENTER);
    }
}

void PaintRules(const Sheet& sheet, const Rect& area) {
    const auto across = [&](int y) { sheet.canvas.line({area.x, y}, {area.right(), y}, colour::Black); };
    // Column 0 needs no rule, as its left side is the edge of the area. The others start at the
    // top of the weekday band and so divide the headings too.
    for (int column = 1; column < GridColumns; ++column) {
        const int x = sheet.layout.cellRect({0, column}).x;
        sheet.canvas.line({x, sheet.layout.weekdays.y}, {x, area.bottom()}, colour::Black);
    }
    for (int row = 0; row < GridRows; ++row)
        across(sheet.layout.cellRect({row, 0}).y);
    // Paper has no coloured bands to set the headings apart, so it gets a rule above the weekdays
    // and a frame around the whole area.
    if (!sheet.onScreen) {
        across(sheet.layout.weekdays.y);
        sheet.canvas.frame(area, colour::Black);
    }
}

// The order decides for a date with several claims: a holiday is red even when it also has an
// event, and an event on a weekly day off is blue.
Colour NumberColour(const DaySummary& day, const WorkingDay& workingDay) {
    if (day.events.find(HolidayKind) != nullptr)
        return colour::Red;
    if (day.events.find(EventKind) != nullptr)
        return colour::Blue;
    return workingDay.isDayOff(A4DOW(day.date)) ? colour::Red : colour::Black;
}

std::string_view AppointmentMark(const DaySummary& day) {
    if (day.morning)
        return day.afternoon ? "AM/PM" : "AM";
    return day.afternoon ? "PM" : "";
}

// Writes from the top of the cell downwards, with pen as the position that each step hands to the
// next.
void PaintDay(Sheet& sheet, const DaySummary& day, const Font& textFont) {
    Canvas& canvas = sheet.canvas;
    const Rect cell = sheet.layout.cellRect(CellOfDate(day.date));
    Point pen{cell.x + CellInset.x, cell.y + CellInset.y};
    canvas.setFont(sheet.headingFont());
    canvas.text(pen, std::to_string(A4DAY(day.date)), sheet.ink(NumberColour(day, sheet.workingDay)));

    // This font must be current before the mark and the lines below are measured, or they would be
    // placed and cut by the heading font's widths.
    canvas.setFont(textFont);
    if (sheet.onScreen) {
        const std::string_view mark = AppointmentMark(day);
        canvas.text({cell.right() - MarkInset - canvas.textWidth(mark), pen.y}, mark, colour::Maroon);
    }

    // On paper the first line starts 16 below the top of the number, the heading font's height. On
    // screen it starts lower still, by 9 for a text height of 12, which clears the AM or PM mark.
    pen.y += sheet.headingFont().height + (sheet.onScreen ? textFont.height - 3 : 0);
    // Cuts the text to what fits in the cell, then moves the pen down. The pen moves for an empty
    // text as well, so the holiday keeps the second line on a day without an event.
    const auto writeLine = [&](std::string_view text, Colour screenColour) {
        const std::size_t fitting =
            FitTextToWidth(text, cell.width - CellInset.x - 2,
                           [&](std::string_view part) { return canvas.textWidth(part); });
        canvas.text(pen, text.substr(0, fitting), sheet.ink(screenColour));
        pen.y += textFont.height + 1;
    };
    const EventEntry* event = day.events.find(EventKind);
    // There may be no event entry, so the pointer is tested before it is asked whether the event
    // is yearly.
    writeLine(day.events.eventText(), event != nullptr && event->isYearly() ? colour::Magenta : colour::Blue);
    writeLine(day.events.holidayText(), colour::Red);
    writeLine(day.keyDescription, colour::Black);
}

void PaintMonthDays(Sheet& sheet, const std::vector<DaySummary>& days) {
    // Depends on the cell height alone, so one font serves the whole month.
    const Font textFont = sheet.onScreen ? ScreenTextFont(sheet.layout.cell.height) : PaperTextFont;
    for (const DaySummary& day : days)
        PaintDay(sheet, day, textFont);
}

} // namespace

Rect MonthLayout::cellRect(GridCell place) const {
    return {weekdays.x + place.column * cell.width, weekdays.bottom() + place.row * cell.height, cell.width,
            cell.height};
}

std::optional<GridCell> MonthLayout::cellAt(Point point) const {
    const Rect cells{weekdays.x, weekdays.bottom(), GridColumns * cell.width, GridRows * cell.height};
    // Outside points must go before the division, which rounds towards zero: a point 3 to the left
    // of a column 100 wide would give -3 / 100 = 0 and pass for column 0.
    if (!cells.contains(point))
        return std::nullopt;
    return GridCell{(point.y - cells.y) / cell.height, (point.x - cells.x) / cell.width};
}

MonthLayout LayOutMonth(const Rect& area, Medium medium) {
    // On paper the title takes 18 + 6 = 24 and the weekdays 18, so the cells begin 42 below the
    // top of the area.
    const int lineHeight = (medium == Medium::Screen ? SystemFont : TitleFont).height;
    const Rect title{area.x, area.y, area.width, lineHeight + TitlePadding};
    const Rect weekdays{area.x, title.bottom(), area.width, lineHeight};
    // Both divisions round down. What is left over forms a narrow strip at the right and bottom
    // that belongs to no cell.
    return {title, weekdays, {area.width / GridColumns, (area.bottom() - weekdays.bottom()) / GridRows}};
}

void PaintMonthCalendar(Canvas canvas, const Rect& area, const MonthSummary& month, Medium medium) {
    // The title is made from the first day's date, and front() must not be called on an empty
    // vector.
    if (month.days.empty())
        return;
    Sheet sheet{std::move(canvas), LayOutMonth(area, medium), month.workingDay, medium == Medium::Screen};
    PaintTitle(sheet, month.days.front().date);
    PaintWeekdays(sheet);
    PaintRules(sheet, area);
    PaintMonthDays(sheet, month.days);
}

} // namespace kv::planner
