#include "planner/followup/notepad_sheet.h"

#include "shell/controls/ruled_list.h"
#include "shell/support/dates.h"

#include <algorithm>
#include <array>

namespace kv::planner {
namespace {

struct TabLook {
    std::string_view name;
    Colour colour;
    std::string_view overdueMark;
};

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
    return SheetRect(notepad).right() - DateWidth() - 20;
}

/// From the back to the front: the tabs fan out on both sides of the current one.
std::vector<int> TabOrder(int currentTab) {
    std::vector<int> order;
    for (int tab = FollowUpTabCount - 1; tab > currentTab; --tab)
        order.push_back(tab);
    for (int tab = 0; tab <= currentTab; ++tab)
        order.push_back(tab);
    return order;
}

/// One letter below the other, in the part of the tab that no other covers.
void DrawTabLabel(Canvas canvas, const Rect& tabRect, int tab, int currentTab) {
    constexpr int LongestName = 8;
    constexpr int LargestLetter = 13;
    const int height = std::clamp((tabRect.height - TabOverlap - 6) / LongestName, 1, LargestLetter);
    const int shift = tab == currentTab ? 0 : tab < currentTab ? -TabOverlap / 2 : TabOverlap / 2;
    const std::string_view name = Tabs[tab].name;
    canvas.setFont({.height = height, .bold = true});
    int y = tabRect.centre().y + shift - static_cast<int>(name.size()) * height / 2;
    for (const char letter : name) {
        canvas.textIn({tabRect.x, y, tabRect.width - 2, height}, {&letter, 1}, colour::Black, DT_CENTER);
        y += height;
    }
}

void DrawFollowUpTabs(const Canvas& canvas, Size notepad, int currentTab) {
    for (const int tab : TabOrder(currentTab)) {
        const Rect rect = TabRect(notepad, tab);
        // Its left half lies under the sheet.
        canvas.roundBox({rect.x - TabWidth, rect.y, 2 * TabWidth, rect.height}, {TabWidth, TabOverlap},
                        colour::Black, Tabs[tab].colour);
        DrawTabLabel(canvas, rect, tab, currentTab);
    }
}

void DrawRing(const Canvas& canvas, int rule) {
    const Point hole{27, rule - 8};
    const Point bend{2, rule - 4};
    canvas.ellipse({hole.x - 4, hole.y - 3, 8, 7}, colour::Black, colour::Black);
    canvas.line(hole, bend, colour::Black, 2);
    canvas.line(bend, {SheetLeft, rule}, colour::Black, 2);
}

void DrawSheet(const Canvas& canvas, Size notepad, const Notepad& pad) {
    const Rect sheet = SheetRect(notepad);
    const Rect tab = TabRect(notepad, pad.tab());
    canvas.box(sheet, colour::Black, Tabs[pad.tab()].colour);
    // The current tab is of one piece with the sheet.
    canvas.fill({tab.x - 2, tab.y + 1, 4, tab.height - 2}, Tabs[pad.tab()].colour);
    for (const int x : {LeftMargin, LeftMargin + 2, RightMargin(notepad), RightMargin(notepad) + 2})
        canvas.line({x, 1}, {x, sheet.bottom() - 1}, colour::Red);
    for (int line = 0; line <= pad.linesPerPage; ++line) {
        const int y = LineRect(notepad, line).y;
        canvas.line({sheet.x + 1, y}, {sheet.right() - 1, y}, colour::Blue);
        DrawRing(canvas, y);
    }
}

void DrawArrow(const Canvas& canvas, Size notepad, int step) {
    const Point centre = ArrowRect(notepad, step).centre();
    const int base = centre.x - 6 * step;
    const std::array<Point, 3> corners = {
        {{centre.x + 6 * step, centre.y}, {base, centre.y - 6}, {base, centre.y + 6}}};
    canvas.polygon(corners, colour::Black, colour::Black);
}

void DrawFollowUpLine(const Canvas& canvas, Size notepad, const Notepad& pad, int line,
                      const FollowUpItem& item) {
    const Rect rect = LineRect(notepad, line);
    const Rect title =
        Rect::fromEdges(LeftMargin + 4, rect.y + 2, RightMargin(notepad) - 2, rect.bottom() - 1);
    const Rect date = Rect::fromEdges(RightMargin(notepad) + 5, title.y, rect.right() - 20, title.bottom());
    const bool atCursor = line == pad.line;
    const bool marked = line < pad.lineCount() && pad.marks.contains(pad.lineRecords[line]);
    const Colour ink = marked ? colour::Black : atCursor ? colour::White : colour::Blue;
    const auto drawCell = [&](const Rect& cell, std::string_view text) {
        if (atCursor)
            canvas.fill(cell, colour::Blue);
        canvas.textIn(cell.shrunk(3, 0), CutToWidth(SystemFont, text, cell.width - 6), ink);
    };
    drawCell(title, item.title);
    if (HasDueDate(item))
        drawCell(date, DisplayDate(item.dueDate));
    if (IsDueBy(item, A4TODAY()))
        DrawBitmapAtRight(canvas, rect, Tabs[pad.tab()].overdueMark);
}

void DrawFollowUpLines(const Canvas& canvas, Size notepad, const Notepad& pad) {
    // An empty page still shows its cursor.
    if (pad.lineRecords.empty())
        DrawFollowUpLine(canvas, notepad, pad, 0, {});
    const TableView items(FollowUpTable);
    for (int line = 0; line < pad.lineCount(); ++line) {
        if (X4GO(items, pad.lineRecords[line]) == R4SUCCESS)
            DrawFollowUpLine(canvas, notepad, pad, line, LoadFollowUpItem(items));
    }
}

/// The sheet on top of the tabs, with its lines and the arrows that it has.
void DrawFollowUpPage(const Canvas& canvas, Size notepad, const Notepad& pad) {
    DrawSheet(canvas, notepad, pad);
    DrawFollowUpLines(canvas, notepad, pad);
    if (pad.page > 0)
        DrawArrow(canvas, notepad, -1);
    if (pad.moreBelow)
        DrawArrow(canvas, notepad, 1);
}

} // namespace

int NotepadWidth() {
    return 25 * TextWidth(SystemFont, "W") + DateWidth() + 65;
}

int FollowUpLinesPerPage(Size notepad) {
    return std::max((notepad.height - 2 * HeadHeight) / FollowUpLineHeight, 1);
}

Rect LineRect(Size notepad, int line) {
    const Rect sheet = SheetRect(notepad);
    return {sheet.x, HeadHeight + line * FollowUpLineHeight, sheet.width, FollowUpLineHeight};
}

Rect ArrowRect(Size notepad, int step) {
    constexpr int Side = 24;
    const int x = step < 0 ? LeftMargin + 25 : RightMargin(notepad) - 25;
    return {x - Side / 2, (HeadHeight - Side) / 2, Side, Side};
}

Rect TabRect(Size notepad, int tab) {
    const int pitch = (notepad.height - 3 * TabOverlap) / FollowUpTabCount;
    return {SheetRect(notepad).right(), tab * pitch + TabOverlap, TabWidth, pitch + TabOverlap};
}

std::optional<int> TabAt(Size notepad, int currentTab, Point point) {
    std::optional<int> topmost;
    for (const int tab : TabOrder(currentTab)) {
        if (TabRect(notepad, tab).contains(point))
            topmost = tab;
    }
    return topmost;
}

void PaintFollowUpPage(const Canvas& canvas, Size notepad, const Notepad& pad) {
    DrawFollowUpTabs(canvas, notepad, pad.tab());
    DrawFollowUpPage(canvas, notepad, pad);
}

} // namespace kv::planner
