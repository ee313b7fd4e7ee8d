// The time planner's settings while they are being changed. Each step is -1 or +1, and stops at the ends.
#pragma once

#include "shell/support/times.h"

#include <optional>

namespace kv::shell {

struct PlannerSettings {
    int slotMinutes = 0;
    TimeOfDay begin;
    TimeOfDay end;
    int firstDayOff = 0;
    int secondDayOff = 0;
    int daysKept = 0;
};

std::optional<PlannerSettings> LoadPlannerSettings();
[[nodiscard]] bool SavePlannerSettings(const PlannerSettings& settings);

/// A new slot length also resets the working day, whose times may lie off the new grid.
void StepResolution(PlannerSettings& settings, int step);
void StepDayBegin(PlannerSettings& settings, int step);
void StepDayEnd(PlannerSettings& settings, int step);
/// Only the second day off can be none.
void StepWeeklyOff(int& dayOff, int step, bool mayBeNone);
void StepDaysActive(PlannerSettings& settings, int step);

} // namespace kv::shell
