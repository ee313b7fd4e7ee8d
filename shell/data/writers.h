// One writer for each kind of record. A record and its note are written in one step: when a writer answers
// true they are in the file, and when it answers false the table shows what it showed before.
#pragma once

#include "shell/data/fields.h"
#include "shell/data/records.h"

namespace kv {

/// Refuses a number above HighestTaskNumber, without a message.
[[nodiscard]] bool WriteToDoRecord(const TaskItem& task, const TableHandle& table, WriteMode mode);
[[nodiscard]] bool WriteToDoStatusRecord(std::string_view status, const TableHandle& table, WriteMode mode);
/// Leaves Fflg as it is.
[[nodiscard]] bool WriteFollowUpRecord(const FollowUpItem& item, const TableHandle& table, WriteMode mode);

/// The call is not done afterwards, and Tfax stays as it is. The clock looks for its next call again, unless
/// a call reminder is showing.
[[nodiscard]] bool WritePhoneRecord(const PhoneRecord& call, const TableHandle& table, WriteMode mode);
[[nodiscard]] bool WriteCallReasonRecord(std::string_view reason, const TableHandle& table, WriteMode mode);
[[nodiscard]] bool WriteDialCodeRecord(const DialListEntry& entry, const TableHandle& table, WriteMode mode);
[[nodiscard]] bool WriteCardRecord(const CardRecord& card, const TableHandle& table, WriteMode mode);

[[nodiscard]] bool WriteAppointmentRecord(const AppointmentBuffer& appointment, const TableHandle& table,
                                          WriteMode mode);
[[nodiscard]] bool WriteRepeatAppointmentRecord(const AppointmentBuffer& appointment,
                                                const TableHandle& table, WriteMode mode);
[[nodiscard]] bool WriteHolidayEventRecord(const HolidayEventRecord& entry, const TableHandle& table,
                                           WriteMode mode);

enum class DayWriteMode {
    Append,
    Merge, ///< Overwrites the entry of that date and time, if there is one. For ReminderDayTable only.
};

/// The clock looks for its next appointment again, unless an appointment reminder is showing.
[[nodiscard]] bool WriteAppointmentDayRecord(const AppointmentBuffer& appointment, const FilterCursor& table,
                                             DayWriteMode mode);

} // namespace kv
