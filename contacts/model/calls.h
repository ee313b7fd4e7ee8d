// The calls to make, in PHONLIST. Every write goes to its record first; when one answers false or 0 the call
// is as it was, and the user has been told why.
#pragma once

#include "platform/engine/engine.h"
#include "shell/data/records.h"

#include <optional>
#include <string>
#include <string_view>

namespace kv::contacts {

/// The one day whose calls the phone list shows and prints; empty for all calls.
inline std::string PhoneListFilterDate;

/// Leaves the record current. Nothing when it cannot be read.
std::optional<PhoneRecord> ReadPhoneRecord(const TableHandle& calls, RecordNumber record);
/// Of the current record.
bool IsCallDone(const TableHandle& calls);
/// Done calls count too.
bool HasCallsOn(std::string_view date);

/// Record 0 adds a call. A changed call is open again. Answers the call's record.
[[nodiscard]] RecordNumber SaveCall(const TableHandle& calls, RecordNumber record, const PhoneRecord& call);
/// The number that was dialed becomes the call's, and a call that was placed is done.
bool RecordDial(const TableHandle& calls, RecordNumber record, std::string_view number, bool placed);
[[nodiscard]] bool MarkCallDone(const TableHandle& calls, RecordNumber record);
[[nodiscard]] bool MoveCallTo(const TableHandle& calls, RecordNumber record, std::string_view date,
                              std::string_view time);
[[nodiscard]] bool DeleteCall(const TableHandle& calls, RecordNumber record);

} // namespace kv::contacts
