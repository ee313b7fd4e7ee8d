/*
 * Fills the month's summary and maps dates to cells of the grid and back. SummarizeMonth first
 * makes one DaySummary for each day with its events and single appointments, then NoteSeries goes
 * over the series and marks the days each falls on. Grid places are counted modulo GridCells, so
 * days that run past the last cell return to the first ones.
 */
#include "planner/model/month.h"

#include "planner/model/slots.h"
#include "shell/data/fields.h"
#include "shell/support/dates.h"
#include "shell/support/text.h"

namespace kv::planner {
namespace {

constexpr int GridCells = GridRows * GridColumns;

int LengthOfMonth(std::string_view date) {
    return GetDaysInMonth(A4MONTH(date), A4YEAR(date));
}

std::string WithDay(std::string_view date, int day) {
    return MakeDate(A4YEAR(date), A4MONTH(date), day);
}

bool EarnsMark(const WorkingDay& day, TimeOfDay time) {
    return CountWorkingHours(day.begin, time) <= CountHourRows(day.begin, day.end);
}

void Mark(DaySummary& summary, std::string_view time) {
    // Each half only ever turns true, so the order in which appointments come does not matter.
    summary.morning |= time.ends_with('A');
    summary.afternoon |= time.ends_with('P');
}

/// False after a failure.
bool NoteSingles(const FilterCursor& singles, const WorkingDay& day, DaySummary& summary) {
    const std::string key = SlotKey(summary.date, "");
    EngineResult moved = X4SEEK(singles, key);
    for (; moved == R4SUCCESS && SlotKey(F4STR(singles[APPOINT::App_Date]), "") == key;
         moved = X4SKIP(singles)) {
        const std::string text = F4STR(singles[APPOINT::App_Time]);
        const TimeOfDay time = ParseTimeText(text);
        // The record with a blank time is the day's key twin and gives its description, not a
        // mark.
        if (IsBlank(text))
            summary.keyDescription = FieldText(singles[APPOINT::App_Desc]);
        else if (EarnsMark(day, time) && time.minute % day.slotMinutes == 0)
            Mark(summary, text);
    }
    return moved != R4ERROR;
}

void NoteSeries(const FilterCursor& series, MonthSummary& month) {
    // Each series is read once and tried against every day, which is why month.days must be
    // complete beforehand.
    for (X4TOP(series); !D4EOF(series); X4SKIP(series)) {
        const std::string time = F4STR(series[APREP::Rapp_Time]);
        if (!EarnsMark(month.workingDay, ParseTimeText(time)))
            continue;
        const std::string start = F4STR(series[APREP::Rapp_Date]);
        const char frequency = F4CHAR(series[APREP::Rapp_Flg]);
        for (DaySummary& summary : month.days) {
            if (IsRepeatDue(frequency, start, summary.date))
                Mark(summary, time);
        }
    }
}

} // namespace

std::string PlannerDate;

void StepPlannerMonth(std::string& date, int months) {
    if (std::string stepped = AddMonths(date, months); IsValidDate(stepped))
        date = std::move(stepped);
}

int FirstWeekdayOfMonth(std::string_view date) {
    return A4DOW(WithDay(date, 1));
}

GridCell CellOfDate(std::string_view date) {
    // In a grid of 35 cells, the 31st of a month that begins on a Saturday has place 6 + 30 = 36
    // and lands on cell 1.
    const int place = (FirstWeekdayOfMonth(date) - 1 + A4DAY(date) - 1) % GridCells;
    return {place / GridColumns, place % GridColumns};
}

std::string DateOfCell(std::string_view date, GridCell cell) {
    const int place = cell.row * GridColumns + cell.column;
    // The same cell gives 1 - 6 + 35 = 30, so day 31. Adding GridCells keeps the left side of %
    // from going negative.
    const int day = (place - (FirstWeekdayOfMonth(date) - 1) + GridCells) % GridCells + 1;
    return cell.isInGrid() && day <= LengthOfMonth(date) ? WithDay(date, day) : "";
}

MonthSummary SummarizeMonth(std::string_view date) {
    MonthSummary month{ReadWorkingDay().value_or(WorkingDay{})};
    const TableView events(EventTable);
    const PlannerTables tables;
    bool readable = true;
    for (int day = 1; day <= LengthOfMonth(date); ++day) {
        DaySummary summary{WithDay(date, day)};
        if (events)
            summary.events = LookUpDayEvents(summary.date);
        // After one failed read the singles of later days are left out, yet every day still gets
        // its summary.
        readable = readable && NoteSingles(tables.singles, month.workingDay, summary);
        month.days.push_back(std::move(summary));
    }
    NoteSeries(tables.series, month);
    return month;
}

} // namespace kv::planner
