/*
 * Runs the dialog that shows a week from Monday to Sunday, one list a day, with the day's event
 * and holiday above its appointments. FillWeekGlance does the work for opening and stepping alike:
 * it sets WorkingDate to the week's Monday, reads all seven days' appointments into one vector and
 * spreads them over the lists. A row carries its index in that vector as data, and drawing and
 * note editing find the appointment by it. The lists therefore have to be emptied before the
 * vector is replaced.
 */
#include "planner/glance/week_glance.h"

#include "planner/glance/glance_view.h"
#include "planner/model/glance.h"
#include "planner/model/month.h"
#include "shell/controls/boxes.h"
#include "shell/controls/ruled_list.h"
#include "shell/data/directory.h"
#include "shell/support/dates.h"
#include "shell/support/text.h"
#include "shell/support/times.h"
#include "shell/tools/tools.h"

namespace kv::planner {
namespace {

using namespace WEEK_GLANCE;

// Row data from 0 up is an index into the appointments, so these two rows are marked by negative
// numbers.
constexpr int EventRow = -5;
constexpr int HolidayRow = -6;
constexpr int WeekdayHeaderHeight = 40;
constexpr int WeekendHeaderHeight = 22;

// The rows of the lists hold only indexes; the appointments themselves live here until the next
// filling.
struct WeekGlance {
    PlannerTables tables;
    /// The data of an appointment's row is its place in here.
    std::vector<Slot> appointments;
    RememberedRows rows;
};

void LayOutDay(Window dialog, int day, const Rect& room) {
    constexpr int NumberWidth = 52;
    const DayControls ids = ControlsOf(day);
    const int height = day < Weekdays ? WeekdayHeaderHeight : WeekendHeaderHeight;
    const int lineHeight = day < Weekdays ? height / 2 - 2 : height - 4;
    const Rect firstLine{room.x + NumberWidth, room.y + 2, room.width - NumberWidth, lineHeight};
    PlaceUnderHeader(dialog[ids.header], dialog[ids.list], room, height);
    MoveWindow(dialog[ids.number], {room.x, room.y, NumberWidth, height});
    MoveWindow(dialog[ids.firstLine], firstLine);
    MoveWindow(dialog[ids.secondLine], firstLine.moved(0, day < Weekdays ? lineHeight : 0));
}

/// Three days above, and two beside the weekend below.
void LayOutWeekGlance(Window dialog) {
    constexpr int Columns = 3;
    const Rect room = LayOutGlanceBand(dialog, Band, Title);
    const Rect upper{room.x, room.y, room.width, (room.height - GlanceGap) / 2};
    const Rect lower = upper.moved(0, room.height - upper.height);
    // Days 0 to 2 fill the upper row; days 3 and 4 take the first two columns of the lower one.
    for (int day = 0; day < Weekdays; ++day)
        LayOutDay(dialog, day, GlanceColumn(day < Columns ? upper : lower, day % Columns, Columns));
    Rect saturday = GlanceColumn(lower, Columns - 1, Columns);
    // The weekend days share the third column with half the usual gap. A column 205 high gives
    // each of them 100, and Sunday starts 105 below Saturday's top.
    saturday.height = (lower.height - GlanceGap / 2) / 2;
    LayOutDay(dialog, Weekdays, saturday);
    LayOutDay(dialog, Weekdays + 1, saturday.moved(0, lower.height - saturday.height));
}

void ShowDayHeader(Window dialog, int day, const std::string& date) {
    const DayControls ids = ControlsOf(day);
    SetWindowText(dialog[ids.number], std::to_string(A4DAY(date)));
    SetWindowText(dialog[ids.firstLine], day < Weekdays ? A4CDOW(date) : "");
    // A weekday reads "Monday" over "March"; a weekend day has it all in one line, "Saturday,
    // March".
    SetWindowText(dialog[ids.secondLine], (day < Weekdays ? "" : A4CDOW(date) + ", ") + A4CMONTH(date));
}

void ShowWeekGlanceHeaders(Window dialog) {
    // Day 0 is a weekday header by its layout, so WorkingDate has to be a Monday here.
    for (int day = 0; day < DaysPerWeek; ++day)
        ShowDayHeader(dialog, day, AddDays(WorkingDate, day));
}

struct DayHolidayAndEvent {
    std::string event;
    std::string holiday;
};

/// Without the star of a yearly entry.
DayHolidayAndEvent ReadDayHolidayAndEvent(const std::string& date) {
    const DayEvents events = LookUpDayEvents(date);
    return {Trim(events.eventText()), Trim(events.holidayText())};
}

void FillDayList(const WeekGlance& view, Window list, const std::string& date) {
    const DayHolidayAndEvent texts = ReadDayHolidayAndEvent(date);
    if (!texts.event.empty())
        ListAdd(list, texts.event, EventRow);
    if (!texts.holiday.empty())
        ListAdd(list, texts.holiday, HolidayRow);
    // The whole week is searched for each day, so that index stays the place in the full vector
    // and not a count within the day.
    for (int index = 0; index < std::ssize(view.appointments); ++index) {
        if (view.appointments[index].date == date)
            ListAdd(list, view.appointments[index].description, index);
    }
}

void FillWeekGlanceLists(const WeekGlance& view, Window dialog, const std::vector<int>& lists) {
    for (int day = 0; day < DaysPerWeek; ++day)
        FillDayList(view, dialog[lists[day]], AddDays(WorkingDate, day));
}

bool FillWeekGlance(WeekGlance& view, Window dialog, const std::string& monday) {
    const WaitCursor hourglass;
    // Both this Monday and the next must be valid dates. Otherwise WorkingDate stays, and the week
    // already chosen is read again.
    if (IsValidDate(monday) && IsValidDate(AddDays(monday, DaysPerWeek)))
        WorkingDate = monday;
    // Emptied first, since a row's data is its place among the appointments.
    std::vector<int> lists;
    // Also collects the lists' ids in the order of the days, in which the filling and the choice
    // of the first focus use them.
    for (int day = 0; day < DaysPerWeek; ++day)
        ListClear(dialog[lists.emplace_back(ControlsOf(day).list)]);
    view.appointments = ListGlanceAppointments(WorkingDate, DaysPerWeek);
    ShowWeekGlanceHeaders(dialog);
    FillWeekGlanceLists(view, dialog, lists);
    FocusFirstGlanceList(dialog, lists, view.rows);
    return true;
}

bool StepWeekGlance(WeekGlance& view, Window dialog, int weeks) {
    return FillWeekGlance(view, dialog, AddDays(WorkingDate, weeks * DaysPerWeek));
}

bool InitWeekGlance(WeekGlance& view, Window dialog) {
    LayOutWeekGlance(dialog);
    // The week to fall back on: FillWeekGlance leaves WorkingDate at the current week if
    // PlannerDate gives no valid one.
    WorkingDate = MondayOf(A4TODAY());
    return FillWeekGlance(view, dialog, MondayOf(PlannerDate));
}

bool EditWeekAppointmentNote(const WeekGlance& view, Window dialog, Window list) {
    // Without a selection there is nothing to edit, and a negative number marks an event or
    // holiday row, which has no place among the appointments.
    if (ListSelection(list) == NoRow || ListSelectedData(list) < 0)
        return true;
    // A repeating appointment has no record in the singles table, so opening it does nothing.
    if (const Slot& slot = view.appointments[ListSelectedData(list)]; slot.use == SlotUse::Single)
        EditRecordNote(dialog, "Appointment Note", view.tables.singles, slot.record, APPOINT::App_Note);
    return true;
}

bool DrawWeekGlanceRow(const WeekGlance& view, const DrawItem& item) {
    constexpr int Margin = 4;
    // Event and holiday rows have no time, so their text starts at the margin.
    const int timeWidth = item.data < 0 ? 0 : item.canvas.textWidth("00:00WW");
    const Colour ink = item.data == EventRow     ? colour::Blue
                       : item.data == HolidayRow ? colour::Red
                                                 : colour::Black;
    DrawGlanceRowGround(item);
    if (item.data >= 0)
        DrawRowText(item, Margin, timeWidth, DisplayTime(view.appointments[item.data].time), ink);
    // In a row 200 wide with a time column of 50, the text starts at 54 and gets 142, which leaves
    // the margin of 4 free at the right.
    DrawRowText(item, Margin + timeWidth, item.rect.width - timeWidth - 2 * Margin, item.text, ink);
    return true;
}

bool RunWeekGlanceCommand(WeekGlance& view, Window dialog, const Message& message) {
    if (message.command() == CMD_CLOSE_MODULE)
        RemoveTableFiles(GlanceDayTable);
    else
        TrackGlanceSelection(dialog[message.command()], message.notification(), view.rows);
    return true;
}

bool WeekGlanceDlgProc(WeekGlance& view, Window dialog, const Message& message) {
    // Steps and openings are sorted out before the switch, because RunWeekGlanceCommand answers
    // every WM_COMMAND it gets and would swallow the step buttons and double clicks.
    if (const int step = GlanceStepOf(message))
        return StepWeekGlance(view, dialog, step);
    if (OpensGlanceEntry(message, {VK_SPACE}))
        return EditWeekAppointmentNote(view, dialog, dialog[message.command()]);
    switch (message.id) {
    case WM_INITDIALOG: return InitWeekGlance(view, dialog);
    case WM_COMMAND: return RunWeekGlanceCommand(view, dialog, message);
    case WM_DRAWITEM: return DrawWeekGlanceRow(view, message.drawItem());
    default: return false;
    }
}

} // namespace

void OpenWeekGlance() {
    CreateToolDialog(CMD_WEEK_VIEW, Dialog(), WithState(WeekGlanceDlgProc));
}

} // namespace kv::planner
