/*
 * Draws the month of PlannerDate and lets mouse and keys move the selected day. The selection is
 * PlannerDate itself, while the window's data hold the month's summary. A move to another cell
 * therefore needs just a repaint, but a change of month has to go through LoadMonthGrid. Painting
 * and hit testing both compute the layout from the client area, so they agree after a change of
 * size.
 */
#include "planner/calendar/month_grid.h"

#include "planner/month_sheet/month_sheet.h"
#include "resources/time_planner.h"
#include "shell/support/dates.h"

namespace kv::planner {
namespace {

/// What HitTestCalendarCell answers in place of a day's number.
constexpr int NoDay = 0;
// Differs from NoDay, so a double click there still asks for the diary, on the day already
// selected.
constexpr int BesideTheCells = -1;

MonthLayout LayoutOf(Window grid) {
    return LayOutMonth(GetClientRect(grid), Medium::Screen);
}

void DrawSelectionFrame(Window grid, const Canvas& canvas) {
    const Rect cell = LayoutOf(grid).cellRect(CellOfDate(PlannerDate));
    canvas.frame(Rect::fromEdges(cell.x + 1, cell.y + 1, cell.right(), cell.bottom()), colour::Blue, 2);
}

void PaintGrid(Window grid, const Canvas& canvas) {
    PaintMonthCalendar(canvas, GetClientRect(grid), WindowData<MonthSummary>(grid), Medium::Screen);
    // The frame comes last, or the month would be painted over it.
    DrawSelectionFrame(grid, canvas);
}

/// False, and the selection stays, when the cell holds no day.
bool MoveCalendarSelection(Window grid, GridCell cell) {
    // The cell may lie outside the grid, such as one to the left of the first column after an
    // arrow key; DateOfCell is left to judge that.
    const std::string date = DateOfCell(PlannerDate, cell);
    if (date.empty())
        return false;
    PlannerDate = date;
    InvalidateWindow(grid);
    return true;
}

/// Selects the day at the point, and answers its number.
int HitTestCalendarCell(Window grid, Point point) {
    const MonthLayout layout = LayoutOf(grid);
    if (!GetClientRect(grid).contains(point) || layout.title.contains(point))
        return NoDay;
    const std::optional<GridCell> cell = layout.cellAt(point);
    if (!cell)
        return BesideTheCells;
    if (!MoveCalendarSelection(grid, *cell))
        return NoDay;
    // A click that selects no day does not take the focus.
    SetFocus(grid);
    return A4DAY(PlannerDate);
}

void CalendarKeyDown(Window grid, const Key& key) {
    const auto [row, column] = CellOfDate(PlannerDate);
    // The page keys turn one month, or with Control a whole year.
    const int page = key.control ? MonthsPerYear : 1;
    switch (key.code) {
    case VK_PRIOR: StepMonthGrid(grid, -page); break;
    case VK_NEXT: StepMonthGrid(grid, page); break;
    case VK_LEFT: MoveCalendarSelection(grid, {row, column - 1}); break;
    case VK_RIGHT: MoveCalendarSelection(grid, {row, column + 1}); break;
    case VK_UP: MoveCalendarSelection(grid, {row - 1, column}); break;
    case VK_DOWN: MoveCalendarSelection(grid, {row + 1, column}); break;
    default: break;
    }
}

Result AppointCalWndProc(Window grid, const Message& message) {
    switch (message.id) {
    case WM_PAINT: PaintGrid(grid, message.canvas()); return 0;
    // Without this answer the dialog would use the arrow keys to move between its controls, and
    // WM_KEYDOWN would not see them.
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    case WM_KEYDOWN: CalendarKeyDown(grid, message.key); return 0;
    case WM_LBUTTONDOWN: HitTestCalendarCell(grid, message.point); return 0;
    case WM_LBUTTONDBLCLK:
        // The second click arrives as this message instead of WM_LBUTTONDOWN, so the cell is
        // tested again here.
        if (HitTestCalendarCell(grid, message.point) != NoDay)
            PostCommand(GetParent(grid), MAPPOINT::Diary);
        return 0;
    default: return DefWindowProc(grid, message);
    }
}

} // namespace

void RegisterAppointCalClass() {
    // Windows sends WM_LBUTTONDBLCLK only to classes that ask for double clicks.
    RegisterClass({.name = std::string(MAPPOINT::GridClass),
                   .proc = AppointCalWndProc,
                   .background = colour::White,
                   .doubleClicks = true});
}

void LoadMonthGrid(Window grid) {
    // The new summary is complete before it replaces the old one, so the window has a whole month
    // to paint at any moment.
    MonthSummary month = SummarizeMonth(PlannerDate);
    WindowData<MonthSummary>(grid) = std::move(month);
    InvalidateWindow(grid);
}

void StepMonthGrid(Window grid, int months) {
    StepPlannerMonth(PlannerDate, months);
    LoadMonthGrid(grid);
}

} // namespace kv::planner
