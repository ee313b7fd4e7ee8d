/*
 * Prints the to-do list, the phone list and the follow-ups, all by way of PrintList. It takes
 * entries that are already read, sets the page's section header and calls the printer of that kind
 * of entry for one after another. Such a printer has to call PageBreak before its first text,
 * because that call turns a full page and draws the header on a fresh one.
 */
#include "contacts/reports/list_reports.h"

#include "contacts/model/calls.h"
#include "contacts/reports/entries.h"
#include "planner/model/tasks.h"
#include "shell/support/dates.h"
#include "shell/support/times.h"

namespace kv::contacts {
namespace {

constexpr int NoteIndent = 2;

/// The first column begins at the left margin.
struct ColumnHeading {
    std::string_view text;
    int charactersBeforeEdge = 0;
};

/// A report without columns has no date either.
void ReportColumnHeader(PrintPage& page, std::string_view title, const std::vector<ColumnHeading>& columns) {
    PrintText(page, HeaderFont, page.LeftMargin, title);
    if (!columns.empty())
        PrintAtColumn(page, HeaderFont, 13, HeaderDate(A4TODAY()));
    AdvanceLine(page, LineHeight(HeaderFont) / 2);
    DrawRule(page, page.LeftMargin, ThickPen, LineHeight(HeaderFont));

    const int line = LineHeight(BoldBodyFont);
    AdvanceLine(page, line + 2);
    if (columns.empty())
        return;
    // Headings are measured back from the right edge as the entries are, so a number here has to
    // match the one in the entry's printer: "Priority" at 28 stands above the Chars(28) of
    // PrintTask.
    for (const auto& [text, characters] : columns)
        PrintText(page, BoldBodyFont, characters == 0 ? page.LeftMargin : page.RightEdge - Chars(characters),
                  text);
    AdvanceLine(page, line);
    DrawRule(page, page.LeftMargin, MediumPen, line);
    AdvanceLine(page, line);
}

Font EntryFont(bool done) {
    Font font = BodyFont;
    font.strikeOut = done;
    return font;
}

void PrintTask(PrintPage& page, const TaskItem& task) {
    const Font font = EntryFont(planner::IsDone(task));
    // One line is enough to ask for, because PrintNote breaks pages for itself, line by line.
    PageBreak(page, LineHeight(font));
    PrintText(page, font, page.LeftMargin, task.description, page.RightEdge - Chars(28) - ColumnGap);
    PrintText(page, font, page.RightEdge - Chars(28), planner::GetPriorityText(task.priority));
    PrintStatusAndDueDate(page, font, task);
    AdvanceLine(page, LineHeight(font));
    // A finished task is struck out and loses its note, but keeps the blank line after it.
    if (!planner::IsDone(task))
        PrintNote(page, task.note, NoteIndent);
    AdvanceLine(page, LineHeight(font));
}

void PrintCall(PrintPage& page, const Call& call, bool withNotes) {
    const Font font = EntryFont(call.done);
    // Two lines keep the person and the line with reason and number on one page.
    PageBreak(page, 2 * LineHeight(font));
    PrintText(page, font, page.LeftMargin, call.person, page.RightEdge - Chars(17) - ColumnGap);
    PrintText(page, font, page.RightEdge - Chars(17), DisplayDate(call.date));
    PrintAtColumn(page, font, 7, DisplayTime(call.time));
    AdvanceLine(page, LineHeight(font));
    PrintReasonAndNumber(page, font, 2, call);

    // Finished calls print no note, even in the form with notes.
    const bool withNote = withNotes && !call.done && !call.note.empty();
    if (withNote) {
        AdvanceLine(page, LineHeight(PhoneNumberFont) / 2);
        PrintNote(page, call.note, NoteIndent);
    }
    // The closing gap takes the height of whichever font was printed last.
    AdvanceLine(page, LineHeight(withNote ? NoteFont : PhoneNumberFont));
}

void PrintFollowUp(PrintPage& page, const FollowUpItem& item, bool onePerPage) {
    const int line = LineHeight(BodyFont);
    // A block of PageBottom fits only while PrintY is 0. The first item therefore stays on the
    // first page, and an item after it moves to a new one. Without onePerPage, items that share a
    // page get a rule between them.
    if (const bool firstOnPage = PageBreak(page, onePerPage ? page.PageBottom : line); !firstOnPage) {
        AdvanceLine(page, 2);
        DrawRule(page, page.LeftMargin, MediumPen, line);
        // Together with the 2 units above, this makes exactly one line.
        AdvanceLine(page, line - 2);
    }
    PrintText(page, BoldBodyFont, page.LeftMargin, item.title, page.RightEdge - Chars(17) - ColumnGap);
    PrintAtColumn(page, BoldBodyFont, 17, "Due On : " + DisplayDate(item.dueDate));
    AdvanceLine(page, line / 2);
    DrawRule(page, page.LeftMargin, MediumPen, line);
    AdvanceLine(page, line);
    if (!item.note.empty()) {
        PrintNote(page, item.note, NoteIndent);
        AdvanceLine(page, LineHeight(NoteFont));
    }
}

template <typename Entry, typename PrintEntry>
void PrintList(Window owner, const std::optional<std::vector<Entry>>& entries, std::string_view title,
               const std::vector<ColumnHeading>& columns, const PrintEntry& printEntry) {
    // A failed read prints nothing and shows no caution here; an empty list shows it and starts no
    // job.
    if (!entries || !CheckRecordsToPrint(owner, !entries->empty()))
        return;
    PrintReport(owner, [&](PrintPage& page) {
        page.sectionHeader = [&] { ReportColumnHeader(page, title, columns); };
        for (const Entry& entry : *entries) {
            // Once the job is no longer active, the remaining entries are passed over and the job
            // still ends in PrintReport.
            if (PrintingActive(page.job))
                printEntry(page, entry);
        }
    });
}

} // namespace

void PrintToDoList(Window owner, const ToDoFilter& filter) {
    // ReadTasks takes its table from ShownToDoList, and the title follows NowListShown, so both
    // speak of the list on show.
    PrintList(owner, ReadTasks(filter), planner::NowListShown ? "Things To-Do Now" : "Things To-Do Later",
              {{"Task Description"}, {"Priority", 28}, {"Status", 19}, {"Due-On", 9}}, PrintTask);
}

void PrintPhoneList(Window owner, bool withNotes) {
    PrintList(owner, ReadCalls(PhoneListFilterDate), "Phone List", {{"Person to Call"}, {"When to Call", 17}},
              [&](PrintPage& page, const Call& call) { PrintCall(page, call, withNotes); });
}

void PrintFollowUps(Window owner, const FollowUpFilter& filter, bool onePerPage) {
    // An empty search text asks for marked items; with a search, the marks don't count. Without
    // columns the header is just title and rule.
    PrintList(owner, ReadFollowUps(filter, filter.searchText.empty()), "Follow-up", {},
              [&](PrintPage& page, const FollowUpItem& item) { PrintFollowUp(page, item, onePerPage); });
}

} // namespace kv::contacts
