/*
 * Runs three modal dialogs, which edit a task, choose a sort order and select tasks. Each Open
 * function binds its state to a dialog procedure and waits for the dialog to end. The task dialog
 * answers through its result code, the number of the record written. The other two fill an
 * optional of their Open function, and that stays empty on Cancel. Editing and selecting share the
 * helpers that turn a priority into radio buttons and back.
 */
#include "planner/todo/task_dialogs.h"

#include "platform/system/charset.h"
#include "resources/to_do.h"
#include "shell/controls/boxes.h"
#include "shell/controls/date_field.h"
#include "shell/controls/layout.h"
#include "shell/controls/name_list_editor.h"
#include "shell/support/text.h"
#include "shell/tools/tools.h"

#include <array>

namespace kv::planner {
namespace {

/// In the order of their radio buttons, whose ids follow each other.
constexpr std::array<char, 3> Priorities = {HighPriority, MediumPriority, LowPriority};

// Sets each button on or off, so a priority outside the table clears them all. MediumPriority, at
// index 1, checks highId + 1.
void PriorityToRadio(Window dialog, int highId, char priority) {
    for (int index = 0; index < std::ssize(Priorities); ++index)
        SetChecked(dialog[highId + index], Priorities[index] == priority);
}

std::optional<char> RadioToPriority(Window dialog, int highId) {
    for (int index = 0; index < std::ssize(Priorities); ++index) {
        if (IsChecked(dialog[highId + index]))
            return Priorities[index];
    }
    return std::nullopt;
}

// ---- One task

struct TaskEditor {
    ToDoList list;
    // 0 while the task has not been written yet; SaveTask then appends it instead of changing a
    // record.
    RecordNumber record;
    TaskItem task;
};

void EnableTaskOk(Window dialog) {
    using namespace TODOADDMOD;
    EnableWindow(dialog[IDOK],
                 !IsBlank(GetWindowText(dialog[Description])) && !ChosenName(dialog[Status]).empty());
}

/// A task keeps its status even when that has since been deleted from the list.
void FillTaskStatusList(Window list, const std::string& status) {
    // The names are filled in first, then the choice is checked. If the list did not take up the
    // task's status, that status is added and selected. Case is ignored, so another spelling of a
    // listed name adds no second row.
    FillNameChoices(list, TaskStatuses, status);
    if (!status.empty() && !EqualsNoCase(ChosenName(list), status))
        ListSelect(list, ListAdd(list, status));
}

bool InitTaskDialog(const TaskEditor& editor, Window dialog) {
    using namespace TODOADDMOD;
    PlaceDialogInWorkArea(dialog);
    SetWindowText(dialog[Description], editor.task.description);
    SetWindowText(dialog[Notes], editor.task.note);
    SetWindowText(dialog[DueDate], editor.task.dueDate);
    FillTaskStatusList(dialog[Status], editor.task.status);
    PriorityToRadio(dialog, High, editor.task.priority);
    // Reads the description and the status back from the controls, so it must come after they are
    // filled.
    EnableTaskOk(dialog);
    SetFocus(editor.record != 0 ? dialog[IDOK] : dialog[Description]);
    return true;
}

bool OpenStatusListDialog(Window dialog) {
    const Window statuses = dialog[TODOADDMOD::Status];
    // The editor runs first, as an argument, so the list is filled with the names as they stand
    // after editing and selects the one it returned. The choice may have changed, so OK is checked
    // again afterwards.
    FillNameChoices(statuses, TaskStatuses,
                    EditNameList(dialog, TaskStatuses, "Status For Tasks", "Caution"));
    EnableTaskOk(dialog);
    SetFocus(statuses);
    return true;
}

void SaveTask(const TaskEditor& editor, Window dialog) {
    using namespace TODOADDMOD;
    // With no radio button checked the task keeps the priority it was opened with.
    const TaskItem task = {.priority = RadioToPriority(dialog, High).value_or(editor.task.priority),
                           .note = TrimRight(GetWindowText(dialog[Notes])),
                           .status = ChosenName(dialog[Status]),
                           .dueDate = GetWindowText(dialog[DueDate]),
                           .description = TrimRight(GetWindowText(dialog[Description]))};
    if (task.status.empty()) {
        ShowCaution(dialog, "Invalid Status");
        SetFocus(dialog[Status]);
    } else if (editor.record != 0) {
        // The dialog ends only when the write succeeded. Otherwise it stays open with the user's
        // input, and so it does when AppendTask answers 0.
        if (ChangeTask(editor.list, editor.record, task))
            EndDialog(dialog, editor.record);
    } else if (const RecordNumber added = AppendTask(editor.list, task); added != 0) {
        EndDialog(dialog, added);
    }
}

// Any other command, such as a change in a field, may fill or empty what OK depends on, so the
// button is set anew.
bool RunTaskCommand(const TaskEditor& editor, Window dialog, int command) {
    if (command == IDOK)
        SaveTask(editor, dialog);
    else if (command == IDCANCEL)
        EndDialog(dialog, 0);
    else
        EnableTaskOk(dialog);
    return true;
}

bool TaskDlgProc(const TaskEditor& editor, Window dialog, const Message& message) {
    // Asked before the switch, so that a message which opens the status editor does not reach
    // RunTaskCommand as well.
    if (AsksForNewName(dialog[TODOADDMOD::Status], message))
        return OpenStatusListDialog(dialog);
    switch (message.id) {
    case WM_INITDIALOG: return InitTaskDialog(editor, dialog);
    case WM_COMMAND: return RunTaskCommand(editor, dialog, message.command());
    default: return false;
    }
}

// ---- Sorting

bool SortDlgProc(std::optional<TaskOrder>& order, Window dialog, const Message& message) {
    using namespace TDSORT;
    if (message.id == WM_INITDIALOG) {
        SetChecked(dialog[Priority]);
        PlaceDialogInWorkArea(dialog);
    } else if (message.id == WM_COMMAND && message.command() == IDOK) {
        // Status is what remains when neither of the other buttons is checked.
        order = IsChecked(dialog[Priority])  ? TaskOrder::Priority
                : IsChecked(dialog[DueDate]) ? TaskOrder::DueDate
                                             : TaskOrder::Status;
        EndDialog(dialog, 1);
    } else if (message.id == WM_COMMAND && message.command() == IDCANCEL) {
        EndDialog(dialog, 0);
    }
    return message.id == WM_INITDIALOG || message.id == WM_COMMAND;
}

// ---- Selecting

void EnableCriteria(Window dialog) {
    using namespace TDSEL;
    const bool priority = IsChecked(dialog[ByPriority]);
    const bool date = IsChecked(dialog[ByDate]);
    const bool status = IsChecked(dialog[ByStatus]);
    EnableControls(dialog, {PriorityFrame, High, Medium, Low}, priority);
    EnableControls(dialog, {DateFrame, Today, UpTo}, date);
    // The date field follows UpTo, not ByDate. It is still disabled when ByDate is cleared,
    // because RunSelectCommand clears UpTo along with it.
    EnableWindow(dialog[Date], IsChecked(dialog[UpTo]));
    EnableControls(dialog, {StatusFrame, Statuses}, status);
    // At least one criterion must be ticked for OK to be enabled.
    EnableWindow(dialog[IDOK], priority || date || status);
}

void FillStatusList(Window list) {
    ListClear(list);
    for (const ListedName& status : ListNames(TaskStatuses))
        ListAdd(list, status.name);
    ListSelect(list, 0);
}

bool InitSelectDialog(Window dialog) {
    using namespace TDSEL;
    PlaceDialogInWorkArea(dialog);
    SetDropDownCalendarPlacement(dialog[Date], CalendarPlacement::AboveRight);
    FillStatusList(dialog[Statuses]);
    SetChecked(dialog[ByDate]);
    SetChecked(dialog[UpTo]);
    // Comes after the checks above, from which it works out what to enable.
    EnableCriteria(dialog);
    SetFocus(dialog[ByDate]);
    return true;
}

/// None unless the selection is by priority.
char ReadSelectPriority(Window dialog) {
    // Needs no look at ByPriority: clearing that box clears the three buttons too, so none is
    // found.
    return RadioToPriority(dialog, TDSEL::High).value_or(NoPriority);
}

ToDoFilter ReadSelection(Window dialog) {
    using namespace TDSEL;
    // A criterion that is not chosen stays empty. Today and UpTo can be read without ByDate, since
    // clearing ByDate clears both.
    return {.dueDate = IsChecked(dialog[Today]) ? A4TODAY() : "",
            .dueBy = IsChecked(dialog[UpTo]) ? GetWindowText(dialog[Date]) : "",
            .status = IsChecked(dialog[ByStatus]) ? ListSelectedText(dialog[Statuses]) : "",
            .priority = ReadSelectPriority(dialog)};
}

bool RunSelectCommand(std::optional<ToDoFilter>& selection, Window dialog, int command) {
    using namespace TDSEL;
    switch (command) {
    case ByPriority:
        // Ticking the box starts at high priority; clearing it leaves no button checked.
        PriorityToRadio(dialog, High, IsChecked(dialog[ByPriority]) ? HighPriority : NoPriority);
        break;
    case ByDate:
        // Ticking ByDate chooses Today, and clearing it leaves neither button checked. The next
        // case then puts today's date into the field, as a click on Today or UpTo does.
        SetChecked(dialog[UpTo], false);
        SetChecked(dialog[Today], IsChecked(dialog[ByDate]));
        [[fallthrough]];
    case Today:
    case UpTo: SetWindowText(dialog[Date], A4TODAY()); break;
    case ByStatus: FillStatusList(dialog[Statuses]); break;
    // Both ways out end with 0; what tells OK from Cancel is that the selection has been filled.
    case IDOK: selection = ReadSelection(dialog); [[fallthrough]];
    case IDCANCEL: EndDialog(dialog, 0); return true;
    // Other commands, such as a click on High or a choice in the status list, change nothing that
    // EnableCriteria looks at.
    default: return true;
    }
    EnableCriteria(dialog);
    return true;
}

bool SelectDlgProc(std::optional<ToDoFilter>& selection, Window dialog, const Message& message) {
    switch (message.id) {
    case WM_INITDIALOG: return InitSelectDialog(dialog);
    case WM_COMMAND: return RunSelectCommand(selection, dialog, message.command());
    default: return false;
    }
}

} // namespace

RecordNumber OpenTaskDialog(Window owner, ToDoList list, RecordNumber record) {
    // A record that cannot be loaded opens no dialog and answers 0, the same as Cancel.
    const std::optional<TaskItem> task = record != 0 ? LoadTask(list, record) : NewTask(list);
    if (!task)
        return 0;
    // The editor is copied into the callback and never changed there; edits live in the controls
    // until SaveTask reads them.
    return DialogBox(TODOADDMOD::Dialog(TaskDescriptionLength), owner,
                     std::bind_front(TaskDlgProc, TaskEditor{list, record, *task}));
}

std::optional<TaskOrder> OpenSortDialog(Window owner) {
    std::optional<TaskOrder> order;
    // Without std::ref, bind_front would store a copy and the choice would be lost with it.
    DialogBox(TDSORT::Dialog(), owner, std::bind_front(SortDlgProc, std::ref(order)));
    return order;
}

std::optional<ToDoFilter> OpenSelectDialog(Window owner) {
    std::optional<ToDoFilter> selection;
    DialogBox(TDSEL::Dialog(), owner, std::bind_front(SelectDlgProc, std::ref(selection)));
    return selection;
}

} // namespace kv::planner
