/*
 * Prints two reports: the appointments of a range of dates, and a sheet for one day with its
 * appointments, open calls, tasks and follow-ups. Both build on ReadDay, which joins a day's used
 * slots with its holiday and event. The list reads its days one by one while it prints, so a
 * failure can still stop it halfway and cancels the job. The day sheet reads everything first and
 * prints afterwards. Headings are set as page.sectionHeader, so that PageBreak can repeat them on
 * a new page.
 */
#include "contacts/reports/appointment_reports.h"

#include "contacts/reports/entries.h"
#include "planner/model/follow_ups.h"
#include "planner/model/slots.h"
#include "planner/model/tasks.h"
#include "resources/time_planner.h"
#include "shell/data/holidays.h"
#include "shell/support/dates.h"

namespace kv::contacts {
namespace {

using planner::Slot;

constexpr Font DayHeadingFont = CreatePrintFont(20, 7, Weight::Bold);
/// In characters, of everything below a section's title.
constexpr int DaySheetIndent = 5;

struct Day {
    std::string date;
    std::string holiday;
    std::string event;
    std::vector<Slot> appointments;

    // A holiday or an event alone is enough for a day to be printed.
    bool isEmpty() const { return holiday.empty() && event.empty() && appointments.empty(); }
};

/// Nothing after a failure, which has been reported.
std::optional<Day> ReadDay(const planner::WorkingDay& workingDay, const std::string& date) {
    auto slots = planner::ReadDaySlots(workingDay, date);
    if (!slots)
        return std::nullopt;
    // Slots without a description are dropped, even if they have a note. Otherwise a day with
    // nothing but such slots would not count as empty.
    std::erase_if(*slots, [](const Slot& slot) { return slot.description.empty(); });
    const DayEvents events = LookUpDayEvents(date);
    return Day{date, events.holidayText(), events.eventText(), std::move(*slots)};
}

/// Ends the line of a day's heading, whose text reaches to `headingEnd`.
void PrintHolidayAndRule(PrintPage& page, const Day& day, int headingEnd) {
    const int line = LineHeight(DayHeadingFont);
    // The holiday is set against the right edge but stays two characters clear of the heading.
    // With the edge at 1000 and a holiday 150 wide it starts at 850; if the heading ends at 900
    // and two characters take 20, it starts at 920 instead. Without a holiday just the rule is
    // visible.
    const int start = page.RightEdge - TextWidth(DayHeadingFont, day.holiday);
    PrintText(page, DayHeadingFont, std::max(start, headingEnd + Chars(2)), day.holiday);
    AdvanceLine(page, line / 2);
    DrawRule(page, page.LeftMargin, ThinPen, line);
    AdvanceLine(page, line);
}

/// The columns begin that many characters from the margin.
struct SlotColumns {
    int time;
    int category;
    int description;
};

void PrintAppointmentSlot(PrintPage& page, const Slot& slot, const SlotColumns& columns) {
    const int description = page.LeftMargin + Chars(columns.description);
    PrintText(page, BodyFont, page.LeftMargin + Chars(columns.time), DisplayTime(slot.time));
    // The category is limited to the room before the description, less ColumnGap, so a long name
    // does not run into it.
    PrintText(page, BodyFont, page.LeftMargin + Chars(columns.category), CategoryName(slot.category),
              description - ColumnGap);
    PrintLine(page, BodyFont, description, slot.description);
}

// ---- The appointment list

void AppointmentReportHeader(PrintPage& page, const std::string& fromDate, const std::string& toDate) {
    const int line = LineHeight(HeaderFont);
    PrintText(page, HeaderFont, page.LeftMargin, "Appointments");
    PrintAtColumn(page, HeaderFont, 20, DisplayDate(fromDate) + " - " + DisplayDate(toDate));
    AdvanceLine(page, line / 2 + 6);
    DrawRule(page, page.LeftMargin, ThickPen, line);
    AdvanceLine(page, line / 2 + 3);
}

void PrintListedDay(PrintPage& page, const Day& day) {
    const int line = LineHeight(BodyFont);
    // Room for the heading, the event line if there is one, and the first appointment. With a
    // heading line of 24 and body lines of 16 that is 40, or 56 with an event.
    const int BlockHeight = LineHeight(DayHeadingFont) + (day.event.empty() ? line : 2 * line);
    // The blank line separates this day from the one above, so it is left out at the top of a
    // page.
    if (page.PrintY != 0)
        AdvanceLine(page, line);
    PageBreak(page, BlockHeight);

    const std::string heading = A4CDOW(day.date).substr(0, 3) + "   " +
                                A4FORMAT(day.date, IsMonthFirst() ? "MMM-DD-CCYY" : "DD-MMM-CCYY");
    PrintHolidayAndRule(page, day, PrintText(page, DayHeadingFont, page.LeftMargin, heading));
    if (!day.event.empty()) {
        PrintText(page, BodyFont, page.LeftMargin + Chars(2), "Event   : ");
        PrintLine(page, BodyFont, page.LeftMargin + Chars(11), day.event);
    }

    // The loop must go by reference, because the first slot is recognised by its address. A copy
    // would never match front().
    for (const Slot& slot : day.appointments) {
        // The first one stays with its heading.
        if (&slot != &day.appointments.front())
            PageBreak(page, BlockHeight);
        PrintAppointmentSlot(page, slot, {.time = 2, .category = 10, .description = 21});
        if (!slot.note.empty()) {
            PrintNote(page, slot.note, 4);
            AdvanceLine(page, LineHeight(NoteFont));
        }
    }
    AdvanceLine(page, LineHeight(DayHeadingFont));
}

/// The first day of the range that holds anything, or else its last. Nothing after a failure.
std::optional<Day> FindNextDay(const planner::WorkingDay& workingDay, DayNumber first, DayNumber last) {
    // Days are read until one is not empty, a read fails or the last is reached. In a range from
    // 100 to 103 with entries just on 102, this reads 100, 101 and 102. The first day is read even
    // if it lies after the last.
    std::optional<Day> day = ReadDay(workingDay, A4ASSIGN(first));
    while (day && day->isEmpty() && first < last)
        day = ReadDay(workingDay, A4ASSIGN(++first));
    return day;
}

// ---- The day sheet

void DaySheetHeader(PrintPage& page, const std::string& date) {
    const int line = LineHeight(HeaderFont);
    PrintText(page, HeaderFont, page.LeftMargin, A4CDOW(date));
    PrintAtColumn(page, HeaderFont, 13, HeaderDate(date));
    AdvanceLine(page, line / 2);
    DrawRule(page, page.LeftMargin, ThickPen, line);
    AdvanceLine(page, line / 2 + 4);
}

// Prints nothing yet; it sets what a later call of page.sectionHeader draws. On a fresh page that
// is the day's heading and then the title, elsewhere the title alone. The title is kept as a view,
// so its text must outlive the section; the callers pass literals.
void BeginSection(PrintPage& page, const std::string& date, std::string_view title) {
    page.sectionHeader = [&page, date, title] {
        if (page.PrintY == 0)
            DaySheetHeader(page, date);
        DrawSectionTitle(page, title);
    };
}

void PrintAppointmentSection(PrintPage& page, const Day& day) {
    DaySheetHeader(page, day.date);
    if (!day.holiday.empty())
        PrintHolidayAndRule(page, day, page.LeftMargin);
    if (!day.event.empty()) {
        PrintLine(page, BoldBodyFont, page.LeftMargin, "Event");
        PrintLine(page, BodyFont, page.LeftMargin + Chars(DaySheetIndent), day.event);
    }
    BeginSection(page, day.date, "Appointments");
    // The day's heading is already on the page, so PrintY is no longer 0 and this draws just the
    // title.
    page.sectionHeader();
    for (const Slot& slot : day.appointments) {
        PageBreak(page, LineHeight(BodyFont));
        PrintAppointmentSlot(page, slot, {.time = DaySheetIndent, .category = 15, .description = 26});
    }
    AdvanceLine(page, LineHeight(DayHeadingFont));
}

void PrintDueCall(PrintPage& page, const Call& call) {
    PrintText(page, BodyFont, page.LeftMargin + Chars(DaySheetIndent), DisplayTime(call.time));
    PrintLine(page, BodyFont, page.LeftMargin + Chars(13), call.person);
    PrintReasonAndNumber(page, BodyFont, DaySheetIndent, call);
    AdvanceLine(page, LineHeight(PhoneNumberFont));
}

void PrintDueTask(PrintPage& page, const TaskItem& task) {
    const int priorityColumn = page.RightEdge - Chars(24);
    // The description ends ColumnGap before the priority, which starts 24 characters from the
    // right edge.
    PrintText(page, BodyFont, page.LeftMargin + Chars(DaySheetIndent), task.description,
              priorityColumn - ColumnGap);
    PrintText(
        page, BodyFont, priorityColumn,
        planner::GetPriorityText(task.priority).substr(0, task.priority == planner::HighPriority ? 2 : 3));
    PrintStatusAndDueDate(page, BodyFont, task);
    AdvanceLine(page, 2 * LineHeight(BodyFont));
}

void PrintDueFollowUp(PrintPage& page, const FollowUpItem& item) {
    PrintText(page, BodyFont, page.LeftMargin + Chars(DaySheetIndent), item.title,
              page.RightEdge - Chars(10));
    PrintAtColumn(page, BodyFont, 9, DisplayDate(item.dueDate));
    AdvanceLine(page, LineHeight(BodyFont));
}

// Describes one section for PrintSection. The entries are held by reference, so the vector must
// live until the section has been printed. linesPerEntry is the room, in body lines, that each
// entry after the first asks for.
template <typename Entry>
struct Section {
    std::string_view title;
    const std::vector<Entry>& entries;
    int linesPerEntry;
    void (*printEntry)(PrintPage&, const Entry&);
};

template <typename Entry>
void PrintSection(PrintPage& page, const std::string& date, const Section<Entry>& section) {
    BeginSection(page, date, section.title);
    for (const Entry& entry : section.entries) {
        const bool first = &entry == &section.entries.front();
        // The first entry asks for the title as well, and for two lines whatever its kind. A later
        // task asks for one line, a later call for two. Since the title comes from here, a section
        // without entries leaves no trace on the sheet.
        PageBreak(page, (first ? 2 : section.linesPerEntry) * LineHeight(BodyFont), first);
        section.printEntry(page, entry);
    }
    if (!section.entries.empty())
        AdvanceLine(page, LineHeight(BodyFont));
}

} // namespace

void PrintAppointments(Window owner, const std::string& PrintFromDate, const std::string& PrintToDate) {
    const WaitCursor hourglass;
    const auto workingDay = planner::ReadWorkingDay();
    // The tables are opened before the first day is read and stay open to the end of the function,
    // since further days are read during printing. If one does not open, no job is started.
    const planner::PlannerTables tables;
    const TableView events(EventTable);
    if (!workingDay || !tables || !events)
        return;

    const DayNumber last = A4LONG(PrintToDate);
    std::optional<Day> day = FindNextDay(*workingDay, A4LONG(PrintFromDate), last);
    // FindNextDay gives back an empty day when the whole range holds nothing, so this one test
    // covers the range.
    if (!day || !CheckRecordsToPrint(owner, !day->isEmpty()))
        return;
    PrintReport(owner, [&](PrintPage& page) {
        page.sectionHeader = [&] { AppointmentReportHeader(page, PrintFromDate, PrintToDate); };
        while (day && !day->isEmpty() && PrintingActive(page.job)) {
            PrintListedDay(page, *day);
            // Stops before FindNextDay is asked for the day after the range, which it would read
            // and might find filled.
            if (day->date == PrintToDate)
                break;
            day = FindNextDay(*workingDay, A4LONG(day->date) + 1, last);
        }
        // An empty day means that the range is used up, and the job ends normally. No day at all
        // means that a read failed, and the job is cancelled.
        if (!day)
            CancelPrintJob(page.job);
    });
}

void PrintDaySheet(Window owner, const std::string& date) {
    const auto workingDay = planner::ReadWorkingDay();
    // Without the working day there is no day either, so the single test of day below covers both
    // failures.
    const auto day = workingDay ? ReadDay(*workingDay, date) : std::nullopt;
    auto calls = ReadCalls(date);
    auto tasks = ReadTasks({});
    auto followUps = ReadFollowUps({}, false);
    if (!day || !calls || !tasks || !followUps)
        return;

    // Done calls and entries that are not due by the date are removed before the check for
    // anything to print, so that they do not count as content.
    std::erase_if(*calls, [](const Call& call) { return call.done; });
    std::erase_if(*tasks, [&](const TaskItem& task) { return !planner::IsDueBy(task, date); });
    std::erase_if(*followUps, [&](const FollowUpItem& item) { return !planner::IsDueBy(item, date); });
    if (!CheckRecordsToPrint(owner,
                             !day->isEmpty() || !calls->empty() || !tasks->empty() || !followUps->empty()))
        return;

    PrintReport(owner, [&](PrintPage& page) {
        // If the day itself is empty, the first section with entries starts at the top of the page
        // and its header draws the day's heading instead.
        if (!day->isEmpty())
            PrintAppointmentSection(page, *day);
        // The entry type is written out because a braced list gives the compiler nothing to deduce
        // it from.
        PrintSection<Call>(page, date, {"Phone Calls", *calls, 2, PrintDueCall});
        PrintSection<TaskItem>(page, date, {"To-Do Tasks", *tasks, 1, PrintDueTask});
        PrintSection<FollowUpItem>(page, date, {"Follow-up", *followUps, 1, PrintDueFollowUp});
    });
}

} // namespace kv::contacts
