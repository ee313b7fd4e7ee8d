#include "shell/reminders/call_watch.h"

#include "contacts/model/calls.h"
#include "shell/data/fields.h"
#include "shell/data/reminder_flags.h"
#include "shell/data/tables.h"
#include "shell/support/times.h"

#include <algorithm>

namespace kv::shell {
namespace {

/// A call is still reminded of this much after its time.
constexpr int GraceMinutes = 1;
constexpr int HoldMinutes = 5;

bool IsHeldCall(const CallWatch& watch, const TableHandle& calls, const std::string& time) {
    return watch.next && watch.next->record == D4RECNO(calls) && watch.next->time == time;
}

/// The held call, when its turn has come, waits however long another reminder takes; the others must be no
/// more than a minute past.
bool AwaitsReminder(const CallWatch& watch, const TableHandle& calls, const Moment& now, bool keepHeld) {
    const std::string time = FieldText(calls[PHONLIST::Ttime]);
    return !time.empty() && !contacts::IsCallDone(calls) &&
           (MinuteOf(time) + GraceMinutes >= now.minute || (keepHeld && IsHeldCall(watch, calls, time))) &&
           !watch.reminded.contains({D4RECNO(calls), time});
}

/// A failure leaves the call that was held.
bool ScanCallReminders(CallWatch& watch, const Moment& now, bool keepHeld) {
    const TableView calls(PhoneListTable);
    EngineResult moved = X4SEEK(calls, watch.date);
    for (; moved == R4SUCCESS && F4STR(calls[PHONLIST::Tdate]) == watch.date; moved = X4SKIP(calls)) {
        if (!AwaitsReminder(watch, calls, now, keepHeld))
            continue;
        const RecordNumber record = D4RECNO(calls);
        const std::optional<PhoneRecord> call = contacts::ReadPhoneRecord(calls, record);
        if (call)
            watch.next = HeldCall{*call, record};
        return call.has_value();
    }
    if (moved != R4ERROR)
        watch.next.reset();
    return moved != R4ERROR;
}

/// A call is due from half a minute before its time, and the clock counts in whole minutes: so from the
/// minute of its time on.
bool IsCallDue(const CallWatch& watch, const Moment& now) {
    return !watch.scan.running && watch.next && watch.next->date == now.date &&
           MinuteOf(watch.next->time) <= now.minute;
}

void WatchCalls(CallWatch& watch, bool keepHeld) {
    if (watch.scan.running)
        return;
    const Moment now = CurrentMoment();
    if (now.date != watch.date)
        watch = {.date = now.date};
    ScanIfStale(watch.scan, CallScanValid, now, [&] { return ScanCallReminders(watch, now, keepHeld); });
}

} // namespace

void WatchCalls(CallWatch& watch) {
    WatchCalls(watch, false);
}

std::optional<HeldCall> FindDueCall(CallWatch& watch) {
    if (!IsCallDue(watch, CurrentMoment()))
        return std::nullopt;
    CallScanValid = false; // Another copy of the program may have dealt with it.
    WatchCalls(watch, true);
    return IsCallDue(watch, CurrentMoment()) ? watch.next : std::nullopt;
}

void FinishCall(CallWatch& watch, const HeldCall& call) {
    watch.reminded.emplace(call.record, call.time);
    watch.next.reset();
    CallScanValid = false;
}

int HoldLimit(const PhoneRecord& call, const Moment& now) {
    return call.date == now.date ? MinuteOf(call.time) : now.minute;
}

int ProposeHoldMinute(int limit) {
    const int nextHour = (limit / MinutesPerHour + 1) * MinutesPerHour;
    return std::min({limit + HoldMinutes, nextHour, MinutesPerDay - 1});
}

} // namespace kv::shell
