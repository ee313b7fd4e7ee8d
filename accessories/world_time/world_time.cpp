/*
 * Shows a home clock and a set of city clocks in one dialog, whose state is a WorldTime handed to
 * each step. The dialog's start, its commands and its timer all end in Tick, which reads the
 * system's time once and sends each clock its own. A new city is saved first and enters the state
 * only when the saving succeeded. A time set by the user is kept as an offset in minutes from the
 * system's time, so the clocks run on from it.
 */
#include "accessories/world_time/world_time.h"

#include "accessories/model/cities.h"
#include "accessories/world_time/clock_tick.h"
#include "resources/world_time.h"
#include "shell/controls/time_fields.h"
#include "shell/data/tables.h"
#include "shell/tools/tools.h"

#include <array>

namespace kv::accessories {
namespace {

using namespace WCLOCK;

// A clock's index is also the id of its child window, so dialog[Home] and dialog[HomeClock] have
// to reach the same one.
static_assert(Home == HomeClock);

constexpr int TickTimer = 1;
// At 10 ms Tick can run a hundred times a second, so anything added to it is paid for that often.
constexpr Milliseconds TickPeriod(10);

struct WorldTime {
    // The lists are filled in this order, and a list's selection is used as an index here.
    std::vector<City> cities = ListCities();
    /// Each clock's position in the cities, as it is stored.
    std::array<int, ClockCount> chosen{};
    /// The minutes that the user has moved the clocks by.
    int userTimeOffset = 0;
    /// The system's time at the last tick.
    LocalTime TickTime = GetLocalTime();
};

// ---- Time Settings

bool TimeSettingsDlgProc(TimeOfDay& time, Window dialog, const Message& message) {
    if (message.id == WM_INITDIALOG) {
        ShowTimeFields(dialog, time);
        PlaceDialogInWorkArea(dialog);
    } else if (message.id == WM_COMMAND && message.command() == IDOK) {
        // Fields that give no time leave the dialog open and `time` as it was.
        if (const std::optional<TimeOfDay> entered = ReadTimeFields(dialog)) {
            time = *entered;
            EndDialog(dialog, 1);
        }
    } else if (message.id == WM_COMMAND && message.command() == IDCANCEL) {
        EndDialog(dialog, 0);
    } else {
        return StepTimeFields(dialog, message);
    }
    return true;
}

std::optional<TimeOfDay> OpenTimeSettings(Window owner, TimeOfDay time) {
    // The dialog writes into this function's own copy of the time. std::ref is needed because
    // std::bind_front would otherwise store another copy, and the entered time would be lost.
    const int confirmed =
        DialogBox(TIME_SET::Dialog(), owner, std::bind_front(TimeSettingsDlgProc, std::ref(time)));
    return confirmed != 0 ? std::optional(time) : std::nullopt;
}

// ---- The clocks

Window ListOf(Window dialog, int clock) {
    return dialog[clock][CityList + clock];
}

// A position outside the cities, such as -1, gives a default zone instead of a read past the list.
TimeZone ZoneOf(const WorldTime& state, int clock) {
    const int position = state.chosen[clock];
    return position >= 0 && position < std::ssize(state.cities) ? state.cities[position].zone : TimeZone();
}

bool Tick(WorldTime& state, Window dialog) {
    // Taken once, so that all the clocks show the same moment.
    state.TickTime = GetLocalTime();
    for (int clock = 0; clock < HomeClock; ++clock)
        SendClockTick(dialog[clock], GetCityTime(state.TickTime, state.userTimeOffset,
                                                 ZoneOf(state, HomeClock), ZoneOf(state, clock)));
    SendClockTick(dialog[HomeClock], GetHomeTime(state.TickTime, state.userTimeOffset));
    return true;
}

void ChooseCity(WorldTime& state, Window dialog, int clock) {
    const int position = ListSelection(ListOf(dialog, clock));
    if (position == state.chosen[clock])
        return;
    const WaitCursor hourglass;
    // Only the differences between the offsets count, so those in memory outlast a change of home. The home
    // clock keeps the summer time that it went by, and the new home's row takes it.
    const bool homeKeepsSummerTime = ZoneOf(state, HomeClock).keepsSummerTime;
    // If the choice can't be saved, the list goes back to the city that the state still holds.
    if (clock == HomeClock ? ChangeHomeCity(position, homeKeepsSummerTime) : SaveClockCity(position, clock)) {
        state.chosen[clock] = position;
        if (clock == HomeClock)
            state.cities[position].zone.keepsSummerTime = homeKeepsSummerTime;
    } else
        ListSelect(ListOf(dialog, clock), state.chosen[clock]);
}

void SetUserTime(WorldTime& state, Window home) {
    const ClockTime shown = GetHomeTime(state.TickTime, state.userTimeOffset);
    if (const std::optional<TimeOfDay> time = OpenTimeSettings(home, {shown.hour, shown.minute})) {
        const LocalTime& now = state.TickTime;
        // The offset counts from the system's time and not from the time shown, so a second
        // setting replaces the first. At 14:00, entering 15:30 gives 930 - 840 = 90, and entering
        // 13:00 gives -60.
        state.userTimeOffset =
            time->minutesSinceMidnight() - TimeOfDay{now.hour, now.minute}.minutesSinceMidnight();
        EnableWindow(home[Reset], true);
    }
    SetFocus(home[Set]);
}

void ResetUserTime(WorldTime& state, Window home) {
    state.userTimeOffset = 0;
    // The focus moves on before the button is disabled, because a disabled window that keeps the
    // focus leaves the keyboard without effect.
    SetFocus(home[Set]);
    EnableWindow(home[Reset], false);
}

bool InitWorldTime(WorldTime& state, Window dialog) {
    for (int clock = 0; clock < ClockCount; ++clock) {
        const Window list = ListOf(dialog, clock);
        for (const City& city : state.cities)
            ListAdd(list, city.name);
        state.chosen[clock] = LoadClockCity(clock);
        ListSelect(list, state.chosen[clock]);
    }
    SetFocus(dialog[Home][Set]);
    SetTimer(dialog, TickTimer, TickPeriod);
    // The first tick is made here, so the clocks have a time before the timer first fires.
    return Tick(state, dialog);
}

bool RunWorldTimeCommand(WorldTime& state, Window dialog, const Message& message) {
    // Each list has the id CityList + clock, so the subtraction gives the clock back: CityList + 2
    // stands for clock 2.
    if (message.notification() == CBN_SELCHANGE)
        ChooseCity(state, dialog, message.command() - CityList);
    else if (message.command() == Set)
        SetUserTime(state, dialog[Home]);
    else if (message.command() == Reset)
        ResetUserTime(state, dialog[Home]);
    return Tick(state, dialog);
}

bool WorldTimeDlgProc(WorldTime& state, Window dialog, const Message& message) {
    switch (message.id) {
    case WM_INITDIALOG: return InitWorldTime(state, dialog);
    case WM_COMMAND: return RunWorldTimeCommand(state, dialog, message);
    case WM_TIMER: return Tick(state, dialog);
    default: return false;
    }
}

} // namespace

void OpenWorldTime() {
    // The view is not passed on. It only decides whether the dialog is created.
    if (const TableView table(WorldTimeTable); table)
        CreateToolDialog(CMD_WORLD_TIME, Dialog(WorkArea().size()), WithState(WorldTimeDlgProc));
}

} // namespace kv::accessories
