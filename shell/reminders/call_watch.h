// Which call to remind of. Every open call of today whose time comes while Korvane runs is offered once, in
// the order of their times, however late a suspended machine or another reminder makes that.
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
    /// The calls before this moment have had their turn. It stands still while one is waiting for it.
    Moment since;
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
/// Five minutes on, but no further than the next full hour or the day's end, and never in the past.
int ProposeHoldMinute(int limit, int now);

} // namespace kv::shell
