#include "planner/todo/task_sheet.h"

#include "planner/model/tasks.h"
#include "resources/to_do.h"
#include "shell/controls/ruled_list.h"
#include "shell/support/dates.h"
#include "shell/support/text.h"

#include <array>

namespace kv::planner {
namespace {

constexpr int ColumnGap = 6;
constexpr int HeadingHeight = 20;
constexpr Font TitleFont{.height = 26, .bold = true, .italic = true, .face = Face::Serif};

/// Where each column begins, from the left edge of a row, and how wide a description may be.
struct TaskColumns {
    int description;
    int descriptionWidth;
    int priority;
    int status;
    int dueDate;
};

/// Counted back from the row's right edge by the widths of the widest texts. The date's column has room
/// for the note symbol at its end.
TaskColumns ColumnsOf(int rowWidth) {
    const int dates = TextWidth(SystemFont, "000000000");
    const int statuses = TextWidth(SystemFont, "WWWWWX");
    const int priorities = TextWidth(SystemFont, "MEDIUM");
    return {.description = 2,
            .descriptionWidth = rowWidth - statuses / 8 - priorities - statuses - dates,
            .priority = rowWidth - priorities - statuses - dates - 2,
            .status = rowWidth - statuses - dates,
            .dueDate = rowWidth - dates - 2};
}

Colour PaperOf(ToDoList list) {
    return list == ToDoList::Now ? colour::LightCyan : colour::LightYellow;
}

std::string NameOf(ToDoList list) {
    return list == ToDoList::Now ? "Now" : "Later";
}

void DrawTaskRow(const DrawItem& item, const TaskItem& task, Colour ink) {
    const TaskColumns at = ColumnsOf(item.rect.width);
    const Colour mark = item.selected ? colour::Yellow : colour::Red;
    DrawRowText(item, at.description, at.descriptionWidth, task.description, ink);
    DrawRowText(item, at.priority, at.status - at.priority, GetPriorityText(task.priority), ink);
    DrawRowText(item, at.status, at.dueDate - at.status, task.status, ink);
    DrawRowText(item, at.dueDate, item.rect.width - at.dueDate, DisplayDate(task.dueDate),
                IsOverdue(task, A4TODAY()) ? mark : ink);
    if (!IsBlank(task.note))
        DrawBitmapAtRight(item.canvas, item.rect,
                          ShownToDoList() == ToDoList::Now ? "TELENOTESYM" : "TODOLNOTESYM");
    if (IsDone(task))
        StrikeRow(item);
}

void PaintHeader(Window header, Canvas canvas) {
    const Rect client = GetClientRect(header);
    const Rect headings{0, client.height - HeadingHeight, client.width, HeadingHeight};
    canvas.box(client, colour::Black, TaskSheetPaper());
    canvas.setFont(TitleFont);
    canvas.textIn({0, 0, client.width, headings.y}, "Things To-Do " + NameOf(ShownToDoList()), colour::Navy,
                  DT_CENTER);

    const Rect row = ListRowRect(GetParent(header)[MTODO::Tasks], 0);
    const TaskColumns at = ColumnsOf(row.width);
    canvas.fill(headings, colour::Navy);
    canvas.setFont(BoldDialogFont);
    for (const auto& [x, heading] : {std::pair(at.description, "Task Description"),
                                     {at.priority, "Priority"},
                                     {at.status, "Status"},
                                     {at.dueDate, "Due Date"}})
        canvas.textIn(headings.moved(row.x + x, 0), heading, colour::White);
}

Result ToDoHeaderWndProc(Window header, const Message& message) {
    if (message.id == WM_PAINT)
        PaintHeader(header, message.canvas());
    return DefWindowProc(header, message);
}

/// The corner at which the other list shows from under this one.
std::array<Point, 3> ToDoTabRegion(Window tab) {
    const Rect client = GetClientRect(tab);
    return {{{client.width, 0}, {client.width, client.height}, {client.width * 2 / 3, client.height}}};
}

void PaintTab(Window tab, Canvas canvas) {
    const Rect client = GetClientRect(tab);
    const ToDoList other = OtherList(ShownToDoList());
    const std::array<Point, 3> corner = ToDoTabRegion(tab);
    // The sheet's own corner, folded back along the edge of the region.
    const std::array<Point, 3> fold = {{corner[0], corner[2], {corner[2].x + client.height / 2, 6}}};
    canvas.fill(client, TaskSheetPaper());
    canvas.polygon(corner, {}, PaperOf(other));
    canvas.polygon(fold, colour::Navy, colour::White);
    canvas.frame(client, colour::Black);
    canvas.textIn(
        Rect::fromEdges(corner[2].x, client.height / 2 - 2, client.width - ColumnGap, client.height),
        NameOf(other) + "  (F3)", IsWindowEnabled(tab) ? colour::Navy : colour::Grey, DT_RIGHT);
    canvas.setFont(TitleFont);
    canvas.textIn(client.shrunk(2 * ColumnGap, 0), NameOf(ShownToDoList()), colour::Navy);
}

Result ToDoTabWndProc(Window tab, const Message& message) {
    if (message.id == WM_PAINT)
        PaintTab(tab, message.canvas());
    else if (message.id == WM_LBUTTONDOWN && PolygonContains(ToDoTabRegion(tab), message.point))
        SendCommand(GetParent(tab), NowListShown ? MTODO::ShowLater : MTODO::ShowNow);
    return DefWindowProc(tab, message);
}

} // namespace

void RegisterToDoClasses() {
    RegisterClass({std::string(MTODO::HeaderClass), ToDoHeaderWndProc});
    RegisterClass({std::string(MTODO::TabClass), ToDoTabWndProc});
}

Colour TaskSheetPaper() {
    return PaperOf(ShownToDoList());
}

void DrawTaskListItem(const DrawItem& item, const FilterCursor& tasks) {
    const std::optional<Colour> ink =
        DrawRuledRow(item, {colour::Blue, TaskSheetPaper(), colour::Navy, colour::Blue, colour::White});
    // A task that another program has taken away leaves its row blank until the user acts on it. Reading the
    // list again from here would move the selection under a click that is on its way to Cut.
    if (ink && X4GO(tasks, static_cast<RecordNumber>(item.data)) == R4SUCCESS)
        DrawTaskRow(item, LoadTaskItem(tasks), *ink);
}

} // namespace kv::planner
