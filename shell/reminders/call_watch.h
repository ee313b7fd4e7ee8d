// Which call to remind of: the first open call of today, in the order of their times, that is no more than a
// minute past. It is offered once, however late another reminder or a suspended machine makes that; the calls
// whose time passed meanwhile are passed over.
#pragma once

#include "platform/engine/engine.h"
#include "shell/data/records.h"
#include "shell/reminders/watch.h"

#include <set>

namespace kv::shell {

struct HeldCall : PhoneRecord {
    RecordNumber record = 0;
};

struct CallWatch {
    ScanState scan;
    std::optional<HeldCall> next;
    /// The day whose calls are watched.
    std::string date;
    /// With their times. It keeps a call that stayed open from coming back at once.
    std::set<std::pair<RecordNumber, std::string>> reminded;
};

/// For every tick. It opens no table unless the next call must be looked for again.
void WatchCalls(CallWatch& watch);
/// The call whose time has come, as it is stored now.
std::optional<HeldCall> FindDueCall(CallWatch& watch);
/// After its reminder, whatever that did to the call.
void FinishCall(CallWatch& watch, const HeldCall& call);

/// A call is put off to a time after this: its own, or the present one when its day is over.
int HoldLimit(const PhoneRecord& call, const Moment& now);
/// Five minutes on, but no further than the next full hour or the day's end.
int ProposeHoldMinute(int limit);

} // namespace kv::shell
