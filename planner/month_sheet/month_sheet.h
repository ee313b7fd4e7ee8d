// The picture of a month, for the calendar's window and for paper.
#pragma once

#include "planner/model/month.h"
#include "platform/window/canvas.h"

namespace kv::planner {

/// Paper is measured in hundredths of an inch, has no colours and shows no AM or PM marks.
enum class Medium { Screen, Paper };

struct MonthLayout {
    Rect title;
    Rect weekdays;
    Size cell;

    Rect cellRect(GridCell place) const;
    std::optional<GridCell> cellAt(Point point) const;
};

MonthLayout LayOutMonth(const Rect& area, Medium medium);

/// Draws on a white ground: `PaintMonthCalendar(canvas, area, SummarizeMonth(PlannerDate), Medium::Paper)`.
void PaintMonthCalendar(Canvas canvas, const Rect& area, const MonthSummary& month, Medium medium);

} // namespace kv::planner
