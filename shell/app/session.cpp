#include "shell/app/session.h"

#include "planner/model/day_schedule.h"
#include "shell/data/directory.h"
#include "shell/data/parameters.h"
#include "shell/tools/tools.h"

#include <utility>

namespace kv::shell {
namespace {

constexpr int EndedCleanly = 0;
constexpr int Running = 1;

bool sessionOpen = false;

} // namespace

bool OpenSession() {
    if (!LoadParameters())
        return false;
    ReorganizePending = ReadParameterInt(KVPARAM::RunState) != EndedCleanly ||
                        ReadParameterText(KVPARAM::ScheduleDate) != A4TODAY();
    sessionOpen = WriteParameters({{KVPARAM::RunState, Running}});
    return sessionOpen;
}

void CloseSession() {
    if (!std::exchange(sessionOpen, false))
        return;
    RemoveTableFiles(GlanceDayTable);
    // The mark must not reach the disk ahead of the data it vouches for. Without it the next start
    // reorganizes.
    if (!ReorganizePending && D4SYNC(CodeBaseSettings) == R4SUCCESS)
        std::ignore = WriteParameters({{KVPARAM::RunState, EndedCleanly}});
}

void PrepareToday() {
    planner::BuildDaySchedule(DaySchedule::Reminders, A4TODAY());
    planner::PurgeExpiredAppointments();
}

} // namespace kv::shell
