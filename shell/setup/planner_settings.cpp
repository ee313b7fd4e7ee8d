#include "shell/setup/planner_settings.h"

#include "shell/data/parameters.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace kv::shell {
namespace {

constexpr int Sunday = 1;
constexpr int Saturday = 7;

int StepAmong(const std::array<int, 3>& choices, int value, int step) {
    const auto index = std::lower_bound(choices.begin(), choices.end(), value) - choices.begin();
    return choices[std::clamp<std::ptrdiff_t>(index + step, 0, std::ssize(choices) - 1)];
}

/// One slot on, or back. Back from a full hour gives the last slot of the hour before. A time off the slot
/// grid stays in its hour going back, its minute mirrored at the full hour: 08:10 back by 30 minutes is
/// 08:20.
TimeOfDay StepDayTime(TimeOfDay time, int step, int slotMinutes) {
    int hour = time.hour;
    int minute = time.minute + step * slotMinutes;
    if (step > 0 && minute >= MinutesPerHour) {
        ++hour;
        minute -= MinutesPerHour;
    } else if (step < 0 && time.minute == 0) {
        --hour;
        minute = MinutesPerHour - slotMinutes;
    }
    return hour >= 0 && hour < MinutesPerDay / MinutesPerHour ? TimeOfDay{hour, std::abs(minute)} : time;
}

/// The end may not come down onto the begin.
bool CanStepEndDown(const PlannerSettings& settings, TimeOfDay end) {
    return FormatTime12(end) != FormatTime12(settings.begin);
}

} // namespace

std::optional<PlannerSettings> LoadPlannerSettings() {
    const std::optional<LoadedParameters> stored = LoadParameters();
    if (!stored)
        return std::nullopt;
    return PlannerSettings{stored->slotMinutes,           ParseTimeText(stored->dayBegin),
                           ParseTimeText(stored->dayEnd), stored->firstDayOff,
                           stored->secondDayOff,          stored->daysKept};
}

bool SavePlannerSettings(const PlannerSettings& settings) {
    if (!WriteParameters({{KVPARAM::SlotLength, settings.slotMinutes},
                          {KVPARAM::DayBegin, FormatTime12(settings.begin)},
                          {KVPARAM::DayEnd, FormatTime12(settings.end)},
                          {KVPARAM::FirstDayOff, settings.firstDayOff},
                          {KVPARAM::SecondDayOff, settings.secondDayOff},
                          {KVPARAM::DaysKept, settings.daysKept}}))
        return false;
    SlotMinutes = settings.slotMinutes; // The appointment reminders' windows follow at once.
    return true;
}

void StepResolution(PlannerSettings& settings, int step) {
    const int minutes = StepAmong({15, 30, 60}, settings.slotMinutes, step);
    if (minutes == settings.slotMinutes)
        return;
    settings.slotMinutes = minutes;
    settings.begin = {8, 0};
    settings.end = {18, 0};
}

void StepDayBegin(PlannerSettings& settings, int step) {
    constexpr TimeOfDay LastQuarter{23, 45}; // No end could follow it.
    if (const TimeOfDay begin = StepDayTime(settings.begin, step, settings.slotMinutes); begin != LastQuarter)
        settings.begin = begin;
}

void StepDayEnd(PlannerSettings& settings, int step) {
    if (const TimeOfDay end = StepDayTime(settings.end, step, settings.slotMinutes);
        step > 0 || CanStepEndDown(settings, end))
        settings.end = end;
}

void StepWeeklyOff(int& dayOff, int step, bool mayBeNone) {
    dayOff = std::clamp(dayOff + step, Sunday, mayBeNone ? NoDayOff : Saturday);
}

void StepDaysActive(PlannerSettings& settings, int step) {
    settings.daysKept = StepAmong({90, 180, 360}, settings.daysKept, step);
}

} // namespace kv::shell
