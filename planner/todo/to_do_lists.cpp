#include "planner/todo/to_do_lists.h"

#include "contacts/reports/list_reports.h"
#include "planner/todo/task_dialogs.h"
#include "planner/todo/task_sheet.h"
#include "resources/to_do.h"
#include "shell/controls/boxes.h"
#include "shell/controls/layout.h"
#include "shell/controls/list_watch.h"
#include "shell/controls/ruled_list.h"
#include "shell/data/fields.h"
#include "shell/tools/tools.h"

#include <algorithm>
#include <tuple>

namespace kv::planner {
namespace {

using namespace MTODO;

/// The order last chosen in this run. Deleting a selection sorts the rest that way again.
TaskOrder ToDoSortOrder = TaskOrder::Number;

struct ToDoTool {
    /// Set while the list shows a selection.
    std::optional<ToDoFilter> selection;
    /// The list on show. Each row's data is its task's record number.
    std::optional<TableView> tasks;
    /// Deleted from the list already, and waiting for Paste.
    std::optional<TaskItem> cutTask;
    // Both flags are as fresh as the last FillTaskList, which asks anew; EnableListButtons just
    // reads them.
    bool listHasRoom = false;
    bool otherListHasRoom = false;
    std::optional<ListWatch> watch;
};

// The list is placed twice: first in all the room there is, so that its row height and page can be
// measured, then again at the height that these give.
void LayOutToDoListsDialog(Window dialog) {
    constexpr int Top = 10;
    constexpr int SideMargin = 76;
    constexpr int WidestList = 760;
    const int buttonTop = PlaceButtonRow(
        dialog, {{Insert}, {Swap}, {Sort}, {Select, Unselect}, {Cut}, {Paste}, {Note}, {Print}});
    const int dialogWidth = GetClientRect(dialog).width;
    // A client width of 800 gives a list of 648 between margins of 76. A width of 1000 reaches the
    // limit of 760, and 120 is left on either side.
    const int width = std::min(dialogWidth - 2 * SideMargin, WidestList);
    const Rect header{(dialogWidth - width) / 2, Top, width, GetWindowRect(dialog[Header]).height};
    const int tabHeight = GetWindowRect(dialog[Tab]).height;

    Rect list{header.x, header.bottom(), width, buttonTop - ScrollBarWidth / 2 - tabHeight - header.bottom()};
    MoveWindow(dialog[Tasks], list);
    // Down to whole rows and the list's edge, so that the ruling runs right up to the tab.
    const Rect row = ListRowRect(dialog[Tasks], 0);
    // row.y is the edge above the first row, counted again for the bottom. With 20 rows of 18 and
    // an edge of 1 the height is 362.
    list.height = ListPageRows(dialog[Tasks]) * row.height + 2 * row.y;
    MoveWindow(dialog[Tasks], list);
    MoveWindow(dialog[Header], header);
    MoveWindow(dialog[SecondHeader], header);
    // One pixel up, so that the tab covers the list's bottom edge.
    MoveWindow(dialog[Tab], {list.x, list.bottom() - 1, width, tabHeight});

    const Rect emblem = list.centred(GetWindowRect(dialog[Emblem]).size());
    // Two thirds of the free width goes to the left of the emblem: with the list at 120 and an
    // emblem 60 wide, it stands at 40.
    MoveWindowTo(dialog[Emblem], {(list.x - emblem.width) * 2 / 3, emblem.y});
}

void EnableListButtons(const ToDoTool& tool, Window dialog) {
    const bool normal = !tool.selection;
    // FillTaskList adds the tasks before the blank rows, so a filler in row 0 means that there is
    // no task at all.
    const bool anyTask = ListData(dialog[Tasks], 0) != LIST_FILLER_ITEM;
    const bool onTask = SelectedItem(dialog[Tasks]).has_value();
    EnableWindow(dialog[Insert], normal && tool.listHasRoom);
    EnableWindow(dialog[Swap], normal && onTask && tool.otherListHasRoom);
    EnableControls(dialog, {Sort, Select}, normal && anyTask);
    // While a selection is on show, Cut deletes the whole of it and needs no selected row.
    EnableWindow(dialog[Cut], normal ? onTask : anyTask);
    // The task goes in before the selected one, or into an empty list. A blank row below other
    // tasks offers no place. A shown selection needs no test here, because Select drops the cut
    // task.
    EnableWindow(dialog[Paste], tool.cutTask && (onTask || !anyTask));
    EnableWindow(dialog[Note], onTask);
    EnableWindow(dialog[Print], anyTask);
    EnableWindow(dialog[Tab], normal);
    ShowWindow(dialog[Select], normal);
    ShowWindow(dialog[Unselect], !normal);
}

/// Selects that row, or the last task when there are not so many.
void FillTaskList(ToDoTool& tool, Window list, int row) {
    const WaitCursor hourglass;
    // Clearing the list loses the scroll position, so it is read first and put back once the rows
    // are there.
    const int top = ListTopRow(list);
    ListClear(list);
    for (const RecordNumber record : *tool.tasks)
        ListAdd(list, FieldText((*tool.tasks)[TODO::thead]), record);
    PadListWithBlankRows(list);
    ListSetTopRow(list, top);
    SelectNearestItem(list, row);
    tool.listHasRoom = HasRoomForTask(ShownToDoList());
    tool.otherListHasRoom = HasRoomForTask(OtherList(ShownToDoList()));
}

/// After a task has been written; record 0 stands for none, and changes nothing.
void ShowTask(ToDoTool& tool, Window list, RecordNumber record) {
    if (record == 0)
        return;
    // The old row serves until SelectItem finds the task, which may have landed elsewhere in the
    // list.
    FillTaskList(tool, list, ListSelection(list));
    SelectItem(list, record);
}

/// Another program has taken away a task that the list showed. The selection stays on its task, or in its
/// row.
void ReadTasksAgain(ToDoTool& tool, Window dialog) {
    const Window list = dialog[Tasks];
    // Task and row are both noted before the refill clears the list; the row is the fallback if
    // the selected task is the one that has gone.
    const std::optional<RecordNumber> selected = SelectedItem(list);
    const int row = ListSelection(list);
    FillTaskList(tool, list, row);
    SelectItemOrRow(list, selected, row);
    EnableListButtons(tool, dialog);
}

void ShowToDoList(ToDoTool& tool, Window dialog, ToDoList list) {
    // On the first call there is no view yet, so the list is built even if it already counts as
    // the one shown.
    if (tool.tasks && list == ShownToDoList())
        return;
    NowListShown = list == ToDoList::Now;
    // The filter looks at tool.selection whenever it is called, so Select and Unselect just change
    // that and refill, with no new view. It holds the tool by reference, so the tool must stay
    // where it is while the view lives.
    tool.tasks.emplace(ToDoTable(list), [&tool](const TableHandle& task) {
        return TODOFILTERFUNC(task, tool.selection ? &*tool.selection : nullptr);
    });
    SetWindowColours(dialog[Tasks], colour::Navy, TaskSheetPaper());
    InvalidateWindow(dialog[Header]);
    InvalidateWindow(dialog[SecondHeader]);
    InvalidateWindow(dialog[Tab]);
    FillTaskList(tool, dialog[Tasks], 0);
}

/// Complains when no row is selected; a blank row is passed over in silence.
std::optional<RecordNumber> TaskToMove(Window list) {
    if (ListSelection(list) == NoRow)
        ShowCaution(GetParent(list), "No Current Selection");
    return SelectedItem(list);
}

void InsertTask(ToDoTool& tool, Window list) {
    // Record 0 asks the dialog for a new task, and an answer of 0 leaves the list as it is.
    ShowTask(tool, list, OpenTaskDialog(GetParent(list), ShownToDoList(), 0));
}

void ModifyTask(ToDoTool& tool, Window list) {
    const std::optional<RecordNumber> record = SelectedItem(list);
    // Enter and a double click arrive here without a button that could be disabled, so blank rows
    // and a shown selection are turned away here.
    if (!record || tool.selection)
        return;
    // Dropped here and not through DropsCutTask, so that Enter on a blank row keeps the cut task.
    tool.cutTask.reset();
    ShowTask(tool, list, OpenTaskDialog(GetParent(list), ShownToDoList(), *record));
}

void EditTaskNote(const ToDoTool& tool, Window list) {
    if (const std::optional<RecordNumber> record = SelectedItem(list))
        EditRecordNote(GetParent(list), ListSelectedText(list), *tool.tasks, *record, TODO::Tdstr);
    InvalidateWindow(list);
}

void SwapTask(ToDoTool& tool, Window list) {
    const std::optional<RecordNumber> record = TaskToMove(list);
    if (!record)
        return;
    const WaitCursor hourglass;
    // A failure has been shown, and the list then tells where the task is.
    std::ignore = MoveTaskToList(OtherList(ShownToDoList()), *record);
    // Keeping the row selects the task that moves up into the gap, or the new last task if the
    // last one went.
    FillTaskList(tool, list, ListSelection(list));
}

void CutTask(ToDoTool& tool, Window list) {
    const std::optional<RecordNumber> record = TaskToMove(list);
    const WaitCursor hourglass;
    const std::optional<TaskItem> task = record ? CutTaskRecord(ShownToDoList(), *record) : std::nullopt;
    if (!task)
        return;
    // There is room for one task, so a new cut replaces an earlier one. A task that is done is not
    // kept for Paste, and the earlier one is forgotten then too.
    tool.cutTask = IsDone(*task) ? std::nullopt : task;
    // A cut in row 5 leaves row 4 selected, the task above the gap.
    FillTaskList(tool, list, ListSelection(list) - 1);
}

void PasteTask(ToDoTool& tool, Window list) {
    // The Alt+A key gets here without the button, so the button's state is asked, which keeps the
    // rules in EnableListButtons alone.
    if (!tool.cutTask || !IsWindowEnabled(GetParent(list)[Paste]))
        return;
    const WaitCursor hourglass;
    const std::optional<RecordNumber> place = SelectedItem(list);
    // With the button enabled, having no selected task means that the list is empty, hence the
    // append.
    const RecordNumber pasted = place ? InsertTaskBefore(ShownToDoList(), *tool.cutTask, *place)
                                      : AppendTask(ShownToDoList(), *tool.cutTask);
    // 0 means that nothing was written; the task is then kept for another try.
    if (pasted != 0)
        tool.cutTask.reset();
    ShowTask(tool, list, pasted);
}

void SortTasks(ToDoTool& tool, Window list) {
    const std::optional<TaskOrder> order = OpenSortDialog(GetParent(list));
    if (!order)
        return;
    ToDoSortOrder = *order;
    const WaitCursor hourglass;
    const bool sorted = RebuildToDoList(ShownToDoList(), ToDoSortOrder);
    // A sort gives the rows new places, so the first is selected. After a failure the old row
    // stays.
    FillTaskList(tool, list, sorted ? 0 : ListSelection(list));
}

void SelectTasks(ToDoTool& tool, Window list) {
    tool.selection = OpenSelectDialog(GetParent(list));
    // Select is on offer just while the whole list shows, so an empty answer changes nothing and
    // needs no refill.
    if (tool.selection)
        FillTaskList(tool, list, 0);
}

void UnselectTasks(ToDoTool& tool, Window list) {
    tool.selection.reset();
    FillTaskList(tool, list, 0);
}

void CutSelection(ToDoTool& tool, Window list) {
    if (!ConfirmDelete(GetParent(list)))
        return;
    const WaitCursor hourglass;
    // RunToDoCommand comes here just while a selection is set. Once its tasks are deleted the
    // filter goes too, and the refill shows the tasks that remain; after a failure the selection
    // stays on show.
    if (DeleteSelectedTasks(ShownToDoList(), *tool.selection, ToDoSortOrder))
        tool.selection.reset();
    FillTaskList(tool, list, 0);
}

// Enter and Cut are left out because their handlers decide for themselves, and Paste because it
// needs the task.
bool DropsCutTask(int command) {
    return command == Insert || command == Swap || command == Sort || command == Select || command == Print ||
           command == ShowNow || command == ShowLater;
}

/// False for what is no command of this tool.
bool RunToDoCommand(ToDoTool& tool, Window dialog, int command) {
    const Window list = dialog[Tasks];
    // Turned into a list command before the test below, so that F3 drops the cut task as well.
    // While a selection shows, it stays F3, matches no case and gives false.
    if (command == KEY_F3 && !tool.selection)
        command = NowListShown ? ShowLater : ShowNow;
    if (DropsCutTask(command))
        tool.cutTask.reset();
    switch (command) {
    case KEY_ENTER: ModifyTask(tool, list); break;
    case ShowNow: ShowToDoList(tool, dialog, ToDoList::Now); break;
    case ShowLater: ShowToDoList(tool, dialog, ToDoList::Later); break;
    case Insert: InsertTask(tool, list); break;
    case Swap: SwapTask(tool, list); break;
    case Sort: SortTasks(tool, list); break;
    case Select: SelectTasks(tool, list); break;
    case Unselect: UnselectTasks(tool, list); break;
    case Cut: (tool.selection ? CutSelection : CutTask)(tool, list); break;
    case KEY_ALT_A:
    case Paste: PasteTask(tool, list); break;
    case Note: EditTaskNote(tool, list); break;
    case Print: contacts::PrintToDoList(dialog, tool.selection.value_or(ToDoFilter())); break;
    default: return false;
    }
    // Reached after every command, even one that its handler turned down.
    SetFocus(list);
    return true;
}

bool HandleToDoCommand(ToDoTool& tool, Window dialog, const Message& message) {
    const bool doubleClick = message.command() == Tasks && message.notification() == LBN_DBLCLK;
    // Moving to another row runs no command, yet it changes which buttons apply.
    if (RunToDoCommand(tool, dialog, doubleClick ? KEY_ENTER : message.command()) ||
        message.notification() == LBN_SELCHANGE)
        EnableListButtons(tool, dialog);
    return true;
}

bool InitToDoListsDialog(ToDoTool& tool, Window dialog) {
    AcceleratorWindow = dialog;
    tool.watch.emplace(dialog, WatchTables({ToDoTable(ToDoList::Now).name, ToDoTable(ToDoList::Later).name}),
                       [&tool, dialog] { ReadTasksAgain(tool, dialog); });
    LayOutToDoListsDialog(dialog);
    // Comes before EnableListButtons, which reads the rows and the room flags that this sets.
    ShowToDoList(tool, dialog, ToDoList::Now);
    EnableListButtons(tool, dialog);
    SetFocus(dialog[Tasks]);
    return true;
}

bool ToDoListsDlgProc(ToDoTool& tool, Window dialog, const Message& message) {
    if (tool.watch && tool.watch->handle(message))
        return true;
    switch (message.id) {
    case WM_INITDIALOG: return InitToDoListsDialog(tool, dialog);
    case WM_COMMAND: return HandleToDoCommand(tool, dialog, message);
    // The view is there by then, as ShowToDoList makes it before it adds the first row.
    case WM_DRAWITEM: DrawTaskListItem(message.drawItem(), *tool.tasks); return true;
    default: return false;
    }
}

} // namespace

void OpenToDoLists() {
    // These two views are just a test that both tables open; the dialog makes its own.
    const TableView now(ToDoTable(ToDoList::Now));
    const TableView later(ToDoTable(ToDoList::Later));
    if (!now || !later)
        return;
    PrepareToDoLists();
    CreateToolDialog(CMD_TO_DO_LISTS, Dialog(), WithState(ToDoListsDlgProc));
}

} // namespace kv::planner
