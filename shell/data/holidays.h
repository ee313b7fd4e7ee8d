// The holidays and events of a day. Whoever asks about many days keeps a view of EventTable open meanwhile.
#pragma once

#include "platform/engine/engine.h"
#include "shell/data/records.h"

#include <optional>
#include <string>
#include <vector>

namespace kv {

/// A record of AEHFILE. The description is as stored, without its trailing blanks.
struct EventEntry : HolidayEventRecord {
    RecordNumber record = 0;

    bool isYearly() const { return description.starts_with('*'); }
    /// As it is shown: without the star and one blank after it.
    std::string text() const;
};

struct DayEvents {
    /// At most two, those of that very year first.
    std::vector<EventEntry> entries;

    /// The first entry of HolidayKind or EventKind; null when there is none.
    const EventEntry* find(char kind) const;
    std::string holidayText() const;
    std::string eventText() const;
};

/// A date as AEHFILE stores it, "MMDDCCYY".
std::string EventKey(std::string_view date);

/// The current record, if it applies on the date: its own, or for a yearly entry that day of a later year.
std::optional<EventEntry> ReadEventEntry(const TableHandle& events, std::string_view date);
/// All that apply on the date: its own entries, then the yearly ones of earlier years, oldest first.
std::vector<EventEntry> FindEventEntries(std::string_view date);
/// What the day shows. A second entry of one kind gives way to the first of the other.
DayEvents LookUpDayEvents(std::string_view date);

} // namespace kv
