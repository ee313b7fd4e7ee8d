// A month as the calendar shows it: seven columns from Sunday, five rows, and a summary of each day.
#pragma once

#include "planner/model/working_day.h"
#include "shell/data/holidays.h"

#include <string>
#include <string_view>
#include <vector>

namespace kv::planner {

/// The day selected in the month calendar. It outlives the tool: the week view starts from it.
extern std::string PlannerDate;

/// A day that the new month lacks becomes its last. At either end of the calendar the date stays.
void StepPlannerMonth(std::string& date, int months);

constexpr int GridColumns = 7;
constexpr int GridRows = 5;

struct GridCell {
    int row = 0;
    int column = 0;

    bool isInGrid() const { return row >= 0 && row < GridRows && column >= 0 && column < GridColumns; }
    bool operator==(const GridCell&) const = default;
};

/// 1 Sunday to 7 Saturday.
int FirstWeekdayOfMonth(std::string_view date);
/// The days that would need a sixth row take the empty cells at the start of the first.
GridCell CellOfDate(std::string_view date);
/// The day of that date's month which the cell holds; empty when it holds none or lies outside the grid.
std::string DateOfCell(std::string_view date, GridCell cell);

struct DaySummary {
    std::string date;
    DayEvents events;
    std::string keyDescription;
    /// Whether it has appointments before noon, and from noon on.
    bool morning = false;
    bool afternoon = false;
};

struct MonthSummary {
    WorkingDay workingDay;
    std::vector<DaySummary> days;
};

/// Every day of that date's month. What cannot be read has been reported, and is left out.
MonthSummary SummarizeMonth(std::string_view date);

} // namespace kv::planner
