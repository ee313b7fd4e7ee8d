// Entering holidays and events. A date has at most one entry of each kind.
#pragma once

#include "shell/data/holidays.h"

#include <string_view>

namespace kv::planner {

/// An entry's own date as "CCYYMMDD".
std::string DateOfEntry(const HolidayEventRecord& entry);
/// Those of HolidayKind or EventKind, by month, day and year.
std::vector<EventEntry> ListEventEntries(char kind);
/// Overwrites the entry of that date and kind, or adds one. Gives its record, or nothing after a failure.
std::optional<RecordNumber> StoreEventEntry(const HolidayEventRecord& entry);

/// The entry of that kind which applies on the date: its own, or else a yearly one of an earlier year.
std::optional<EventEntry> FindDayEntry(std::string_view date, char kind);
/// Gives that entry a new text; an empty one deletes it. A yearly entry of an earlier year stays as it is
/// when the text has lost its star, which makes an entry for this date alone.
[[nodiscard]] bool StoreDayEntry(std::string_view date, char kind, std::string_view text);

} // namespace kv::planner
