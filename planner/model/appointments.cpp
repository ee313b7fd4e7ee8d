/*
 * Stores, moves and deletes appointments through a Slot, the caller's picture of what stands at
 * one date and time. slot.use chooses between the table of single appointments and that of series,
 * and slot.record names the record there. UpdateTodaySchedule reads the diary afresh, so it has to
 * run after the write or delete. A day's key appointment has a twin in the singles table under a
 * blank time, which is written or removed along with it.
 */
#include "planner/model/appointments.h"

#include "planner/model/day_schedule.h"
#include "platform/system/charset.h"
#include "shell/data/writers.h"
#include "shell/support/text.h"

#include <tuple>

namespace kv::planner {
namespace {

/// The index would never list a second record of one key. Another copy of the program may have been first.
bool IsStillFree(const FilterCursor& singles, const Slot& slot) {
    const EngineResult found = X4SEEK(singles, SlotKey(slot.date, slot.time));
    if (found == R4SUCCESS && CodeBaseSettings.reportError)
        CodeBaseSettings.reportError("APPOINT.DFT has been given another appointment at that time");
    // An engine error is no free slot either; only a key that was not found lets the append go on.
    return found != R4SUCCESS && found != R4ERROR;
}

// A slot held by a series counts as new here: a single record is appended and the series record
// stays untouched.
bool StoreSingle(const PlannerTables& tables, Slot& slot, const AppointmentBuffer& entry) {
    const bool overwrite = slot.use == SlotUse::Single;
    if (!(overwrite ? GoToLiveRecord(tables.singles, slot.record) : IsStillFree(tables.singles, slot)) ||
        !WriteAppointmentRecord(entry, tables.singles, overwrite ? WriteMode::Overwrite : WriteMode::Append))
        return false;
    // isKey keeps its old value, since the twin has not been dealt with yet; SaveAppointment sets
    // it last.
    slot = {entry, SlotUse::Single, D4RECNO(tables.singles), slot.isKey};
    return true;
}

bool StoreSeries(const PlannerTables& tables, Slot& slot, const AppointmentBuffer& entry) {
    const bool overwrite = slot.use == SlotUse::Repeating;
    if ((overwrite && !GoToLiveRecord(tables.series, slot.record)) ||
        !WriteRepeatAppointmentRecord(entry, tables.series,
                                      overwrite ? WriteMode::Overwrite : WriteMode::Append))
        return false;
    const RecordNumber stored = D4RECNO(tables.series);
    // The single appointment goes only now that its successor is safe. If it cannot, the successor does.
    if (slot.use == SlotUse::Single && !DeleteRecord(tables.singles, slot.record)) {
        // A slot in single use never overwrites above, so the record taken back here is the one
        // just appended.
        std::ignore = DeleteRecord(tables.series, stored);
        return false;
    }
    slot = {entry, SlotUse::Repeating, stored, slot.isKey};
    return true;
}

// The twin is a copy of the entry with its time blanked, hence the parameter by value. It is
// sought by date alone, so a twin that another slot of that day left is overwritten.
bool StoreKeyTwin(const FilterCursor& singles, AppointmentBuffer twin) {
    twin.time.clear();
    const EngineResult found = SeekKeyTwin(singles, twin.date);
    return found != R4ERROR &&
           WriteAppointmentRecord(twin, singles,
                                  found == R4SUCCESS ? WriteMode::Overwrite : WriteMode::Append);
}

bool DeleteKeyTwin(const FilterCursor& singles, std::string_view date) {
    const EngineResult found = SeekKeyTwin(singles, date);
    return found == R4SUCCESS ? DeleteRecord(singles, D4RECNO(singles)) : found != R4ERROR;
}

/// What follows once an entry has left its slot. Both steps are tried, whatever becomes of the first.
bool TidyVacatedSlot(const FilterCursor& singles, const Slot& slot) {
    // Worked out before the return, since && would otherwise skip one step when the other fails.
    const bool twinGone = !slot.isKey || DeleteKeyTwin(singles, slot.date);
    return UpdateTodaySchedule(slot.date, slot.time) && twinGone;
}

} // namespace

bool SaveAppointment(Slot& slot, const AppointmentDetails& details) {
    const PlannerTables tables;
    const AppointmentBuffer entry{slot.date,         slot.time,        TrimRight(details.description),
                                  details.frequency, details.category, details.note};
    const auto store = details.frequency == NoRepeat ? StoreSingle : StoreSeries;
    if (!store(tables, slot, entry) || !UpdateTodaySchedule(slot.date, slot.time))
        return false;
    // The twin is written again even for a slot that was key already, so that it follows a changed
    // text. An ordinary appointment removes the twin only when its own slot was the key, which
    // spares the twin of another slot.
    if (details.isKey ? !StoreKeyTwin(tables.singles, entry)
                      : slot.isKey && !DeleteKeyTwin(tables.singles, slot.date))
        return false;
    slot.isKey = details.isKey;
    return true;
}

bool SaveAppointmentNote(const Slot& slot, std::string_view note) {
    return slot.use == SlotUse::Single &&
           StoreNote(TableView(AppointTable), slot.record, APPOINT::App_Note, note);
}

bool DeleteAppointment(const Slot& slot) {
    if (slot.use == SlotUse::Free)
        return true;
    const PlannerTables tables;
    return DeleteRecord(slot.use == SlotUse::Single ? tables.singles : tables.series, slot.record) &&
           TidyVacatedSlot(tables.singles, slot);
}

std::optional<std::string> ParseEnteredTime(std::string_view text) {
    const std::string typed = UpperCase(PadRight(text, ' ', TimeTextLength));
    // "9:30A" has ':' as its second character and is refused; the hour needs both digits.
    if (typed.size() != TimeTextLength || !IsDigit(typed[0]) || !IsDigit(typed[1]) || !IsDigit(typed[3]) ||
        !IsDigit(typed[4]))
        return std::nullopt;
    const TimeOfDay time = ParseTimeText(typed);
    // A time of 10 hours and 75 minutes would come back as 11:15 and so fail.
    if (time != TimeOfDay::fromMinutes(time.minutesSinceMidnight()))
        return std::nullopt;
    // Only a real time reads the same when it is written out again; "13:00A" and "00:30P" do not.
    const auto readsLike = [&](const std::string& form) {
        return form.starts_with(typed.substr(0, 2)) && form.back() == typed.back();
    };
    const std::string stored = FormatTime12(time);
    return readsLike(stored) || (Use24HourClock && readsLike(FormatTime24(time))) ? std::optional(stored)
                                                                                  : std::nullopt;
}

bool IsValidRescheduleTarget(const WorkingDay& day, std::string_view time, std::string_view date) {
    const TimeOfDay target = ParseTimeText(time);
    // Slots are counted from midnight: with 30 minutes a slot, 09:30 is minute 570 and passes,
    // while 09:45 is minute 585 and leaves 15.
    return A4LONG(date) >= A4LONG(A4TODAY()) && target != TimeOfDay{} && target >= day.begin &&
           target <= day.end && target.minutesSinceMidnight() % day.slotMinutes == 0;
}

RescheduleResult RescheduleAppointment(const Slot& slot, std::string_view date,
                                       std::string_view enteredTime) {
    const std::optional<WorkingDay> day = ReadWorkingDay();
    if (!day || slot.use != SlotUse::Single)
        return RescheduleResult::Failed;
    const std::optional<std::string> time = ParseEnteredTime(enteredTime);
    if (!time || !IsValidRescheduleTarget(*day, *time, date))
        return RescheduleResult::InvalidTarget;

    const TableView singles(AppointTable, APPOINTFILTERFUNC, nullptr);
    const EngineResult found = X4SEEK(singles, SlotKey(date, *time));
    // A record that finds itself already stands at the target, so nothing is written.
    if (found == R4SUCCESS)
        return D4RECNO(singles) == slot.record ? RescheduleResult::Moved : RescheduleResult::Occupied;
    // The record is changed in place, then the new time and last the old one are brought into
    // step. The old slot can be found vacant only once the fields are stored.
    const bool moved = found != R4ERROR &&
                       StoreFields(singles, slot.record,
                                   {{APPOINT::App_Date, std::string(date)}, {APPOINT::App_Time, *time}}) &&
                       UpdateTodaySchedule(date, *time) && TidyVacatedSlot(singles, slot);
    return moved ? RescheduleResult::Moved : RescheduleResult::Failed;
}

} // namespace kv::planner
