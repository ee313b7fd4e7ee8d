/*
 * Lets the user step through the time planner's settings with spin bars. All steps work on
 * settings held in memory for as long as the dialog runs, and after each one the fields are shown
 * anew. Nothing is stored until OK, so Cancel has nothing to undo.
 */
#include "shell/setup/time_planner_settings.h"

#include "resources/setup_panel.h"
#include "shell/controls/boxes.h"
#include "shell/setup/planner_settings.h"
#include "shell/support/dates.h"
#include "shell/tools/tools.h"

namespace kv::shell {
namespace {

using namespace SETTIME;

// Writes all the fields, because one step can change several: a new slot length also resets the
// begin and the end of the day.
void ShowSettings(const PlannerSettings& settings, Window dialog) {
    SetWindowText(dialog[Resolution], std::to_string(settings.slotMinutes));
    SetWindowText(dialog[BeginDay], DisplayTime(FormatTime12(settings.begin)));
    SetWindowText(dialog[EndDay], DisplayTime(FormatTime12(settings.end)));
    SetWindowText(dialog[FirstDayOff], ShortDayName(settings.firstDayOff));
    SetWindowText(dialog[SecondDayOff], ShortDayName(settings.secondDayOff));
    SetWindowText(dialog[DaysKept], std::to_string(settings.daysKept));
}

bool InitSettings(const PlannerSettings& settings, Window dialog) {
    ShowSettings(settings, dialog);
    PlaceDialogInWorkArea(dialog);
    return true;
}

bool StepSetting(PlannerSettings& settings, Window dialog, int spinBar, int step) {
    // A scroll message without a direction counts as handled but changes nothing.
    if (step == 0)
        return true;
    switch (spinBar) {
    case SpinBarOf(Resolution): StepResolution(settings, step); break;
    case SpinBarOf(BeginDay): StepDayBegin(settings, step); break;
    case SpinBarOf(EndDay): StepDayEnd(settings, step); break;
    // The first day off stops at Saturday, while the second can go on to none.
    case SpinBarOf(FirstDayOff): StepWeeklyOff(settings.firstDayOff, step, false); break;
    case SpinBarOf(SecondDayOff): StepWeeklyOff(settings.secondDayOff, step, true); break;
    case SpinBarOf(DaysKept): StepDaysActive(settings, step); break;
    default: return false;
    }
    ShowSettings(settings, dialog);
    return true;
}

void AcceptSettings(const PlannerSettings& settings, Window dialog) {
    // Stepping the begin does not look at the end, so the two can meet: with slots of 15 minutes,
    // 17:45 steps to 18:00 even if the day ends then. Such a day is refused here, and the focus
    // goes to the end's spin bar.
    if (settings.begin >= settings.end) {
        ShowCaution(dialog, "Invalid Time Setting");
        SetFocus(dialog[SpinBarOf(EndDay)]);
    } else if (SavePlannerSettings(settings)) {
        EndDialog(dialog, 1);
    }
}

bool RunSettingsCommand(const PlannerSettings& settings, Window dialog, int command) {
    switch (command) {
    case IDOK: AcceptSettings(settings, dialog); return true;
    case IDCANCEL: EndDialog(dialog, 0); return true;
    default: return false;
    }
}

bool TimePlannerSetupDlgProc(PlannerSettings& settings, Window dialog, const Message& message) {
    switch (message.id) {
    case WM_INITDIALOG: return InitSettings(settings, dialog);
    case WM_VSCROLL: return StepSetting(settings, dialog, message.command(), message.step());
    case WM_COMMAND: return RunSettingsCommand(settings, dialog, message.command());
    default: return false;
    }
}

} // namespace

bool OpenTimePlannerSetupDialog(Window owner) {
    const std::optional<PlannerSettings> settings = LoadPlannerSettings();
    return settings && DialogBox(Dialog(), owner, WithState(TimePlannerSetupDlgProc, *settings)) != 0;
}

} // namespace kv::shell
