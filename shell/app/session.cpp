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

/// Marks the run as open or as ended cleanly. At the start it also tells whether a reorganization is due.
bool UpdateSessionState(bool starting) {
    if (starting)
        ReorganizePending = ReadParameterInt(KVPARAM::RunState) != EndedCleanly ||
                            ReadParameterText(KVPARAM::ScheduleDate) != A4TODAY();
    return WriteParameters({{KVPARAM::RunState, starting ? Running : EndedCleanly}});
}

} // namespace

bool OpenSession() {
    if (!LoadParameters())
        return false;
    sessionOpen = UpdateSessionState(true);
    return sessionOpen;
}

void CloseSession() {
    if (!std::exchange(sessionOpen, false))
        return;
    RemoveTableFiles(GlanceDayTable);
    // The mark must not reach the disk ahead of the data it vouches for. Without it the next start
    // reorganizes.
    if (!ReorganizePending && D4SYNC(CodeBaseSettings) == R4SUCCESS)
        std::ignore = UpdateSessionState(false);
}

void PrepareToday() {
    planner::BuildDaySchedule(DaySchedule::Reminders, A4TODAY());
    planner::PurgeExpiredAppointments();
}

} // namespace kv::shell
