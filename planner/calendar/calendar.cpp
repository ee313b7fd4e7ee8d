/*
 * Runs the month calendar's dialog: it lays out the grid above a row of buttons and carries out
 * the commands of buttons and keys. PlannerDate ties the parts together, since the grid moves it
 * and the edit, search and diary commands start from it. While the diary is open this dialog is
 * hidden, not destroyed, and ShowCalendar is the way back.
 */
#include "planner/calendar/calendar.h"

#include "planner/calendar/month_grid.h"
#include "planner/calendar/search_dialogs.h"
#include "planner/diary/diary.h"
#include "planner/model/day_events.h"
#include "planner/model/month.h"
#include "resources/time_planner.h"
#include "shell/controls/boxes.h"
#include "shell/controls/layout.h"
#include "shell/data/tables.h"
#include "shell/support/dates.h"
#include "shell/tools/tools.h"

namespace kv::planner {
namespace {

using namespace MAPPOINT;

struct MonthCalendar {
    /// Open for as long as the tool, since every day that is shown looks into it.
    TableView events{EventTable};
};

constexpr int ButtonGap = 5;

/// Answers the top of the row.
int PlaceCalendarButtons(Window dialog) {
    return PlaceButtonRow(dialog,
                          {{PreviousYear},
                           {PreviousMonth},
                           {Holiday},
                           {Event},
                           {Diary},
                           {Search},
                           {Week},
                           {NextMonth},
                           {NextYear}},
                          ButtonGap);
}

void LayOutCalendar(Window dialog) {
    const int buttonTop = PlaceCalendarButtons(dialog);
    const int width = GetClientRect(dialog).width;
    // The width is cut to a multiple of GridColumns so that the columns come out equally wide.
    // With 7 columns, 640 pixels become 637.
    MoveWindow(dialog[Grid], {0, 0, width - width % GridColumns, buttonTop - ButtonGap});
}

/// At the start, and whenever the diary gives way again.
void ShowCalendar(Window dialog) {
    // The diary makes itself the AcceleratorWindow, so the calendar has to claim it back here. The
    // month is read before the window appears, as entries may have changed meanwhile.
    ActiveModuleDialog = AcceleratorWindow = dialog;
    LoadMonthGrid(dialog[Grid]);
    ShowWindow(dialog, true);
    SetFocus(dialog[Grid]);
}

bool InitCalendar(Window dialog) {
    // Must come before ShowCalendar, which loads the month of PlannerDate.
    PlannerDate = A4TODAY();
    LayOutCalendar(dialog);
    ShowCalendar(dialog);
    return true;
}

// A day without such an entry starts with an empty text. The month is read again only if the
// dialog answers true.
void EditDayHolidayOrEvent(Window dialog, char kind) {
    const std::optional<EventEntry> entry = FindDayEntry(PlannerDate, kind);
    if (EditStringDialog(dialog, kind == HolidayKind ? "Holiday Description" : "Event Description",
                         entry ? entry->description : "",
                         [&](const std::string& text) { return StoreDayEntry(PlannerDate, kind, text); }))
        LoadMonthGrid(dialog[Grid]);
}

// The callback holds the dialog by value because it runs long after this function has returned. If
// the diary cannot open, the calendar simply stays visible.
void GiveWayToDiary(Window dialog, const std::string& date, const SearchHit& hit = {}) {
    if (OpenDiary(date, hit, [dialog] { ShowCalendar(dialog); }))
        ShowWindow(dialog, false);
}

void SearchFromSelectedDay(Window dialog) {
    if (!OpenSearchTextDialog(dialog, PlannerDate))
        return;
    if (const std::optional<SearchHit> hit = OpenSearchResultsDialog(dialog))
        GiveWayToDiary(dialog, hit->date, *hit);
}

bool RunCalendarCommand(Window dialog, int command) {
    switch (command) {
    case PreviousYear: StepMonthGrid(dialog[Grid], -MonthsPerYear); break;
    case PreviousMonth: StepMonthGrid(dialog[Grid], -1); break;
    case NextMonth: StepMonthGrid(dialog[Grid], 1); break;
    case NextYear: StepMonthGrid(dialog[Grid], MonthsPerYear); break;
    case Holiday:
    case KEY_ALT_A:
    case 'A': EditDayHolidayOrEvent(dialog, HolidayKind); break;
    case Event: EditDayHolidayOrEvent(dialog, EventKind); break;
    case Diary:
    case KEY_ENTER: GiveWayToDiary(dialog, PlannerDate); break;
    case Search: SearchFromSelectedDay(dialog); break;
    // Posted, so the main window acts on it after this command has finished.
    case Week: PostCommand(MainWindow, CMD_WEEK_VIEW); break;
    default: return false;
    }
    // A command may have opened the diary. The focus then belongs there and must not go back to a
    // hidden grid.
    if (ActiveModuleDialog == dialog)
        SetFocus(dialog[Grid]);
    return true;
}

// The state is not used here; it is passed so that its table stays open along with the dialog.
bool MonthCalendarDlgProc(MonthCalendar&, Window dialog, const Message& message) {
    switch (message.id) {
    case WM_INITDIALOG: return InitCalendar(dialog);
    case WM_COMMAND: return RunCalendarCommand(dialog, message.command());
    default: return false;
    }
}

} // namespace

void RegisterTimePlannerClasses() {
    RegisterAppointCalClass();
    RegisterDiaryBannerClass();
}

void OpenTimePlanner() {
    // Without the event table no dialog appears. This view serves as the test, and the dialog's
    // state opens its own.
    if (const TableView events(EventTable); events)
        CreateToolDialog(CMD_TIME_PLANNER, Dialog(), WithState(MonthCalendarDlgProc));
}

} // namespace kv::planner
