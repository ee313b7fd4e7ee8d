#include "shell/reminders/call_watch.h"

#include "contacts/model/calls.h"
#include "shell/data/fields.h"
#include "shell/data/reminder_flags.h"
#include "shell/data/tables.h"
#include "shell/support/times.h"

#include <algorithm>

namespace kv::shell {
namespace {

/// A call that is entered, or found at the start, this much after its time still gets its reminder.
constexpr int GraceMinutes = 1;
constexpr int HoldMinutes = 5;

bool AwaitsReminder(const CallWatch& watch, const TableHandle& calls) {
    const std::string time = FieldText(calls[PHONLIST::Ttime]);
    return !time.empty() && !contacts::IsCallDone(calls) &&
           MinuteOf(time) + GraceMinutes >= watch.since.minute &&
           !watch.reminded.contains({D4RECNO(calls), time});
}

/// A failure leaves the call that was held.
bool ScanCallReminders(CallWatch& watch) {
    const TableView calls(PhoneListTable);
    EngineResult moved = X4SEEK(calls, watch.since.date);
    for (; moved == R4SUCCESS && F4STR(calls[PHONLIST::Tdate]) == watch.since.date; moved = X4SKIP(calls)) {
        if (!AwaitsReminder(watch, calls))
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

bool IsCallDue(const CallWatch& watch, const Moment& now) {
    return !watch.scan.running && watch.next && watch.next->date == now.date &&
           MinuteOf(watch.next->time) <= now.minute;
}

int StepTowardsHour(int minute) {
    const int nextHour = (minute / MinutesPerHour + 1) * MinutesPerHour;
    return std::min({minute + HoldMinutes, nextHour, MinutesPerDay - 1});
}

} // namespace

void WatchCalls(CallWatch& watch) {
    if (watch.scan.running)
        return;
    const Moment now = CurrentMoment();
    if (now.date != watch.since.date)
        watch = {.since = {now.date, watch.since.date.empty() ? now.minute : 0}};
    watch.since.minute = std::min(watch.since.minute, now.minute);
    ScanIfStale(watch.scan, CallScanValid, now, [&] { return ScanCallReminders(watch); });
    if (!watch.scan.retryAt && !IsCallDue(watch, now))
        watch.since = now;
}

std::optional<HeldCall> FindDueCall(CallWatch& watch) {
    if (!IsCallDue(watch, CurrentMoment()))
        return std::nullopt;
    CallScanValid = false; // Another copy of the program may have dealt with it.
    WatchCalls(watch);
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

int ProposeHoldMinute(int limit, int now) {
    return StepTowardsHour(StepTowardsHour(limit) > now ? limit : now);
}

} // namespace kv::shell
