/*
 * Draws the notepad as a ringed sheet with tabs at its right, and supplies the rectangles by which
 * the page control tests clicks. All positions follow from the notepad's size and the constants
 * below, so drawing and clicking agree as long as both use LineRect, ArrowRect and TabRect.
 * Painting goes from back to front: tabs, sheet, item lines, arrows. The Notepad is only read, and
 * since it holds record numbers, the items' texts come from the table during painting.
 */
#include "planner/followup/notepad_sheet.h"

#include "shell/controls/ruled_list.h"
#include "shell/support/dates.h"

#include <algorithm>
#include <array>

namespace kv::planner {
namespace {

// The colour fills both the tab and, while it is current, the whole sheet. The mark is the picture
// beside items that are due.
struct TabLook {
    std::string_view name;
    Colour colour;
    std::string_view overdueMark;
};

// The position is the tab's number. A name longer than 8 letters also needs a larger LongestName
// in TabLabelFont.
constexpr std::array<TabLook, FollowUpTabCount> Tabs = {{{"PEOPLE", colour::LightCyan, "OVRDUE1_BMP"},
                                                         {"PROJECTS", colour::LightYellow, "OVRDUE2_BMP"},
                                                         {"PARTIES", {0, 255, 128}, "OVRDUE3_BMP"},
                                                         {"OTHERS", colour::White, "OVRDUE4_BMP"}}};

constexpr int FollowUpLineHeight = SystemFont.height + 6;
/// The blank band above the first line, and at least as much below the last.
constexpr int HeadHeight = 38;
/// Left of the sheet the rings stick out, and right of it the tabs.
constexpr int SheetLeft = 15;
constexpr int TabRoom = 50;
constexpr int TabWidth = 27;
// Neighbouring tabs share this height, and it is also the height of their corner ellipses.
constexpr int TabOverlap = 20;
constexpr int LeftMargin = 40;

int DateWidth() {
    return TextWidth(SystemFont, "000000000");
}

Rect SheetRect(Size notepad) {
    return Rect::fromEdges(SheetLeft, 0, notepad.width - TabRoom, notepad.height);
}

/// The red line between titles and dates.
int RightMargin(Size notepad) {
    // The date's text starts 10 right of this line, so the 20 leave 10 free on either side of it.
    return SheetRect(notepad).right() - DateWidth() - 20;
}

/// Whether the pixel lies inside what roundBox() draws with corners of that ellipse.
bool RoundedContains(const Rect& rect, Size corner, Point point) {
    if (!rect.contains(point))
        return false;
    const double across = corner.width / 2.0;
    const double down = corner.height / 2.0;
    // The pixel is judged by its centre.
    const double x = point.x + 0.5;
    const double y = point.y + 0.5;
    // Both distances are 0 outside the corner zones and otherwise a share of the ellipse's radius.
    // For a tab with corners of 27 by 20, the pixel at its top left gives 0.96 and 0.95, whose
    // squares add up to 1.83: outside. Pixel 13 of the top row gives 0 and 0.95: inside.
    const double dx = std::max({rect.x + across - x, x - (rect.right() - across), 0.0}) / across;
    const double dy = std::max({rect.y + down - y, y - (rect.bottom() - down), 0.0}) / down;
    return dx * dx + dy * dy <= 1;
}

/// From the back to the front: the tabs fan out on both sides of the current one.
std::vector<int> TabOrder(int currentTab) {
    // With tab 1 current the order is 3, 2, 0, 1. The current tab comes last and so lies on top of
    // its neighbours.
    std::vector<int> order;
    for (int tab = FollowUpTabCount - 1; tab > currentTab; --tab)
        order.push_back(tab);
    for (int tab = 0; tab <= currentTab; ++tab)
        order.push_back(tab);
    return order;
}

/// One letter below the other, in the middle of the tab.
void DrawTabLabel(Canvas canvas, Size notepad, int tab) {
    const Rect rect = TabRect(notepad, tab);
    canvas.setFont(TabLabelFont(notepad));
    const int height = canvas.font().height;
    const int letterWidth = canvas.textWidth("W");
    const std::string_view name = Tabs[tab].name;
    const int x = rect.x + (TabWidth - letterWidth) / 2;
    // Six letters of height 10 in a tab 100 high start 20 below its top.
    int y = rect.y + (rect.height - static_cast<int>(name.size()) * height) / 2;
    for (const char letter : name) {
        canvas.textIn({x, y, letterWidth, height}, {&letter, 1}, colour::Black, DT_CENTER);
        y += height;
    }
}

void DrawFollowUpTabs(const Canvas& canvas, Size notepad, int currentTab) {
    for (const int tab : TabOrder(currentTab)) {
        canvas.roundBox(TabRect(notepad, tab), {TabWidth, TabOverlap}, colour::Black, Tabs[tab].colour);
        DrawTabLabel(canvas, notepad, tab);
    }
}

// The ring starts at a hole in the sheet, bends out to the left of its edge and comes back to that
// edge at the rule.
void DrawRing(const Canvas& canvas, int rule) {
    const Point hole{27, rule - 8};
    const Point bend{2, rule - 4};
    canvas.ellipse({hole.x - 4, hole.y - 3, 8, 7}, colour::Black, colour::Black);
    canvas.line(hole, bend, colour::Black, 2);
    canvas.line(bend, {SheetLeft, rule}, colour::Black, 2);
}

void DrawSheet(const Canvas& canvas, Size notepad, const Notepad& pad) {
    const Rect sheet = SheetRect(notepad);
    canvas.box(sheet, colour::Black, Tabs[pad.tab()].colour);
    for (const int x : {LeftMargin, LeftMargin + 2, RightMargin(notepad), RightMargin(notepad) + 2})
        canvas.line({x, 1}, {x, sheet.bottom() - 1}, colour::Red);
    // One rule more than there are lines: 10 lines get 11 rules, the last one closing the bottom
    // line.
    for (int line = 0; line <= pad.linesPerPage; ++line) {
        const int y = LineRect(notepad, line).y;
        canvas.line({sheet.x + 1, y}, {sheet.right() - 1, y}, colour::Blue);
        DrawRing(canvas, y);
    }
}

void DrawArrow(const Canvas& canvas, Size notepad, int step) {
    // The outline's pixels are part of it: from the tip 5 on from the middle to the base 6 back, and from 6
    // above the middle to 5 below it.
    const Point centre = ArrowRect(notepad, step).centre();
    // The step's sign mirrors the arrow. For -1 the tip lies 5 left of the middle and the base 6
    // right of it.
    const int base = centre.x - 6 * step;
    const std::array<Point, 3> corners = {
        {{centre.x + 5 * step, centre.y}, {base, centre.y - 6}, {base, centre.y + 5}}};
    canvas.polygon(corners, colour::Black, colour::Black);
}

void DrawFollowUpLine(const Canvas& canvas, Size notepad, const Notepad& pad, int line,
                      const FollowUpItem& item) {
    const Rect rect = LineRect(notepad, line);
    // The cursor's blue stands between the margins, from below the rule above to the rule below.
    const Rect title = Rect::fromEdges(LeftMargin + 4, rect.y + 2, RightMargin(notepad) - 2, rect.bottom());
    const Rect date = Rect::fromEdges(RightMargin(notepad) + 7, title.y, rect.right() - 20, title.bottom());
    const int textTop = rect.bottom() - SystemFont.height - 2;
    const bool atCursor = line == pad.line;
    const bool marked = line < pad.lineCount() && pad.marks.contains(pad.lineRecords[line]);
    // A mark outranks the cursor, so a marked item under the cursor is black on blue.
    const Colour ink = marked ? colour::Black : atCursor ? colour::White : colour::Blue;
    if (atCursor)
        canvas.fill(title, colour::Blue);
    // The width is chosen to end the title 5 pixels before the red line: it starts at 45, and the
    // line stands at the notepad's width less the date's and 70.
    canvas.text({LeftMargin + 5, textTop},
                CutToWidth(SystemFont, item.title, notepad.width - DateWidth() - 120), ink);
    if (HasDueDate(item)) {
        if (atCursor)
            canvas.fill(date, colour::Blue);
        canvas.text({RightMargin(notepad) + 10, textTop}, DisplayDate(item.dueDate), ink);
    }
    // The mark stands in the last pixels of the sheet, to the right of where the date's blue ends.
    if (IsDueBy(item, A4TODAY())) {
        const std::string_view mark = Tabs[pad.tab()].overdueMark;
        const Size size = PictureSize(mark);
        canvas.picture({rect.right() - 2 - size.width, textTop + 1, size.width, size.height}, mark);
    }
}

void DrawFollowUpLines(const Canvas& canvas, Size notepad, const Notepad& pad) {
    // An empty page still shows its cursor.
    if (pad.lineRecords.empty())
        DrawFollowUpLine(canvas, notepad, pad, 0, {});
    const TableView items(FollowUpTable);
    for (int line = 0; line < pad.lineCount(); ++line) {
        // A record that cannot be reached leaves its line blank; the others keep their places, so
        // clicks still match.
        if (X4GO(items, pad.lineRecords[line]) == R4SUCCESS)
            DrawFollowUpLine(canvas, notepad, pad, line, LoadFollowUpItem(items));
    }
}

/// The sheet on top of the tabs, with its lines and the arrows that it has.
void DrawFollowUpPage(const Canvas& canvas, Size notepad, const Notepad& pad) {
    // The sheet is filled, so it has to be drawn before anything that stands on it.
    DrawSheet(canvas, notepad, pad);
    DrawFollowUpLines(canvas, notepad, pad);
    if (pad.page > 0)
        DrawArrow(canvas, notepad, -1);
    if (pad.moreBelow)
        DrawArrow(canvas, notepad, 1);
}

} // namespace

int NotepadWidth() {
    // At this width a title gets the room of 25 letters W less 55 pixels.
    return 25 * TextWidth(SystemFont, "W") + DateWidth() + 65;
}

int FollowUpLinesPerPage(Size notepad) {
    return std::max((notepad.height - 2 * HeadHeight) / FollowUpLineHeight, 1);
}

// The number may equal the lines per page: DrawSheet asks for that rectangle to place the last
// rule.
Rect LineRect(Size notepad, int line) {
    const Rect sheet = SheetRect(notepad);
    return {sheet.x, HeadHeight + line * FollowUpLineHeight, sheet.width, FollowUpLineHeight};
}

Rect ArrowRect(Size notepad, int step) {
    constexpr int Side = 24;
    const int x = step < 0 ? LeftMargin + 25 : RightMargin(notepad) - 25;
    // A square of 24 centred in the head band of 38 starts at 7. It is larger than the arrow drawn
    // in it and so easier to hit.
    return {x - Side / 2, (HeadHeight - Side) / 2, Side, Side};
}

Rect TabRect(Size notepad, int tab) {
    // A height of 400 gives a pitch of 85 and tabs 105 high. Tab 0 spans 20 to 125 and tab 1
    // starts at 105, which makes the overlap of 20; the last ends at 380, 20 above the bottom.
    const int pitch = (notepad.height - 3 * TabOverlap) / FollowUpTabCount;
    return {SheetRect(notepad).right(), tab * pitch + TabOverlap, TabWidth, pitch + TabOverlap};
}

Font TabLabelFont(Size notepad) {
    constexpr int LongestName = 8;
    // Without the overlap this is the pitch, the part of a tab that its neighbour does not cover.
    const int step = TabRect(notepad, 0).height - TabOverlap;
    Font font{.height = 10, .width = 6};
    // Shrinks the letters until the longest name fits: a pitch of 85 keeps height 10, while 60
    // brings it down to 7, as 8 letters then need 56. All tabs share the result, since it is
    // measured on tab 0.
    while (font.height > 0 && LongestName * font.height > step)
        --font.height;
    return font;
}

std::optional<int> TabAt(Size notepad, int currentTab, Point point) {
    std::optional<int> topmost;
    for (const int tab : TabOrder(currentTab)) {
        if (RoundedContains(TabRect(notepad, tab), {TabWidth, TabOverlap}, point))
            topmost = tab;
    }
    return topmost;
}

void PaintFollowUpPage(const Canvas& canvas, Size notepad, const Notepad& pad) {
    DrawFollowUpTabs(canvas, notepad, pad.tab());
    DrawFollowUpPage(canvas, notepad, pad);
}

} // namespace kv::planner
