/*
 * Reads and changes the calls to make through a PHONLIST handle that the caller has open.
 * ReadPhoneRecord moves that handle to its record, and IsCallDone looks at wherever the handle
 * then stands, so the reading comes first. Marking, moving and deleting a call each drop the
 * remembered next call before they write.
 */
#include "contacts/model/calls.h"

#include "shell/data/reminder_flags.h"
#include "shell/data/tables.h"
#include "shell/data/writers.h"
#include "shell/support/times.h"

namespace kv::contacts {
namespace {

constexpr char DoneMark = 'O';

/// The clock may be holding the very call that changes. After a reminder it looks again by itself.
void ForgetNextCall() {
    if (!CallReminderShowing)
        CallScanValid = false;
}

} // namespace

std::optional<PhoneRecord> ReadPhoneRecord(const TableHandle& calls, RecordNumber record) {
    if (D4GO(calls, record) != R4SUCCESS)
        return std::nullopt;
    return PhoneRecord{
        .person = FieldText(calls[PHONLIST::Tstr]),
        .company = FieldText(calls[PHONLIST::Co_Name]),
        .cardFile = FieldText(calls[PHONLIST::Card_File]),
        .reason = FieldText(calls[PHONLIST::Tres]),
        .number = FieldText(calls[PHONLIST::Tno]),
        .note = FieldText(calls[PHONLIST::Tnote]),
        .date = FieldText(calls[PHONLIST::Tdate]),
        .designation = FieldText(calls[PHONLIST::Tdesign]),
        .time = FieldText(calls[PHONLIST::Ttime]),
    };
}

bool IsCallDone(const TableHandle& calls) {
    return F4CHAR(calls[PHONLIST::Tflg]) == DoneMark;
}

bool HasCallsOn(std::string_view date) {
    // The view lives for this expression alone, so the search moves no caller's handle.
    return X4SEEK(TableView(PhoneListTable), date) == R4SUCCESS;
}

RecordNumber SaveCall(const TableHandle& calls, RecordNumber record, const PhoneRecord& call) {
    // Overwrite writes to the current record, so the move must succeed first; record 0 has nowhere
    // to move to.
    if (record != 0 && !GoToLiveRecord(calls, record))
        return 0;
    const WriteMode mode = record == 0 ? WriteMode::Append : WriteMode::Overwrite;
    // Asked after the write, because an added call has no record number before it.
    return WritePhoneRecord(call, calls, mode) ? D4RECNO(calls) : 0;
}

bool RecordDial(const TableHandle& calls, RecordNumber record, std::string_view number, bool placed) {
    // A failed store of the number leaves the call open, as && then never reaches the mark.
    return StoreFields(calls, record, {{PHONLIST::Tno, std::string(number)}}) &&
           (!placed || MarkCallDone(calls, record));
}

bool MarkCallDone(const TableHandle& calls, RecordNumber record) {
    ForgetNextCall();
    return StoreFields(calls, record, {{PHONLIST::Tflg, DoneMark}});
}

bool MoveCallTo(const TableHandle& calls, RecordNumber record, std::string_view date, std::string_view time) {
    ForgetNextCall();
    // Ttmindex is derived from the time, so it goes into the same write; otherwise the call would
    // keep the sort key of its old time.
    return StoreFields(calls, record,
                       {{PHONLIST::Tdate, std::string(date)},
                        {PHONLIST::Ttime, std::string(time)},
                        {PHONLIST::Ttmindex, TimeSortKey(time)}});
}

bool DeleteCall(const TableHandle& calls, RecordNumber record) {
    ForgetNextCall();
    return DeleteRecord(calls, record);
}

} // namespace kv::contacts
