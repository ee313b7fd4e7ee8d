/*
 * Reads tasks, calls and follow-ups through filtered table views into vectors, and prints the
 * parts of their lines that reports share. PrintStatusAndDueDate leaves PrintY where it was, while
 * PrintReasonAndNumber moves it past its line.
 */
#include "contacts/reports/entries.h"

#include "contacts/model/calls.h"
#include "planner/model/follow_ups.h"
#include "planner/model/tasks.h"
#include "shell/support/dates.h"

#include <algorithm>

namespace kv::contacts {

std::optional<std::vector<TaskItem>> ReadTasks(const ToDoFilter& filter) {
    const TableView tasks(ToDoTable(planner::ShownToDoList()), TODOFILTERFUNC, &filter);
    return ReadRecords(tasks, planner::LoadTaskItem);
}

std::optional<std::vector<Call>> ReadCalls(const std::string& date) {
    // A phone record that can't be loaded becomes an empty one and still takes its place in the
    // list.
    return ReadRecords(TableView(PhoneListTable, TELEFILTERFUNC, &date), [](const TableHandle& calls) {
        return Call{ReadPhoneRecord(calls, D4RECNO(calls)).value_or(PhoneRecord{}), IsCallDone(calls)};
    });
}

std::optional<std::vector<FollowUpItem>> ReadFollowUps(const FollowUpFilter& filter, bool markedOnly) {
    const TableView view(FollowUpTable, [&](const TableHandle& items) {
        return !markedOnly || planner::IsFollowUpMarked(items) ? FUFILTERFUNC(items, &filter) : FILTER_SKIP;
    });
    auto items = ReadRecords(view, planner::LoadFollowUpItem);
    // Undated items go after loading, because HasDueDate tests a loaded item and not the table.
    if (items)
        std::erase_if(*items, std::not_fn(planner::HasDueDate));
    return items;
}

void PrintStatusAndDueDate(const PrintPage& page, const Font& font, const TaskItem& task) {
    // The status may fill 19 to 9 characters before the edge and is cut where the due date begins.
    PrintText(page, font, page.RightEdge - Chars(19), task.status, page.RightEdge - Chars(9));
    PrintAtColumn(page, font, 9, DisplayDate(task.dueDate));
}

void PrintReasonAndNumber(PrintPage& page, const Font& font, int indent, const Call& call) {
    constexpr int DropToBaseline = 2;
    const int latestStart = page.RightEdge - TextWidth(PhoneNumberFont, call.number);
    const int reasonEnd =
        PrintText(page, font, page.LeftMargin + Chars(indent), call.reason, latestStart - Chars(1));
    // The number starts 34 characters before the edge, or after a longer reason, but no later than
    // where it still ends at the edge. With 396 as the usual start, a reason and gap up to 456 and
    // a latest start of 500, it begins at 456.
    const int start = std::max(page.RightEdge - Chars(34), reasonEnd + Chars(1));
    AdvanceLine(page, DropToBaseline);
    PrintLine(page, PhoneNumberFont, std::min(start, latestStart), call.number);
    AdvanceLine(page, -DropToBaseline);
}

} // namespace kv::contacts
