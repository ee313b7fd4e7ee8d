/*
 * Finds which holiday and event entries apply to a date and cuts them down to what a day can show.
 * The date is turned into a key with month and day in front, so that one seek reaches the entries
 * of that day from every year. FindEventEntries walks them, ReadEventEntry judges each one, and
 * LookUpDayEvents picks at most two.
 */
#include "shell/data/holidays.h"

#include "shell/data/fields.h"
#include "shell/data/filters.h"
#include "shell/data/tables.h"

#include <algorithm>

namespace kv {
namespace {

std::string MonthAndDay(std::string_view key) {
    return std::string(key.substr(0, 4));
}

std::string TextOf(const EventEntry* entry) {
    return entry != nullptr ? entry->text() : "";
}

} // namespace

std::string EventEntry::text() const {
    if (!isYearly())
        return description;
    // "* Easter" loses two characters and "*Easter" one; both give "Easter".
    return description.substr(description.starts_with("* ") ? 2 : 1);
}

const EventEntry* DayEvents::find(char kind) const {
    for (const EventEntry& entry : entries) {
        if (entry.kind == kind)
            return &entry;
    }
    return nullptr;
}

std::string DayEvents::holidayText() const {
    return TextOf(find(HolidayKind));
}

std::string DayEvents::eventText() const {
    return TextOf(find(EventKind));
}

std::string EventKey(std::string_view date) {
    return A4FORMAT(date, "MMDDCCYY");
}

std::optional<EventEntry> ReadEventEntry(const TableHandle& events, std::string_view date) {
    const EventEntry entry{{F4STR(events[AEHFILE::Eh_Date]), FieldText(events[AEHFILE::Eh_Desc]),
                            F4CHAR(events[AEHFILE::Eh_Ind])},
                           D4RECNO(events)};
    const std::string key = EventKey(date);
    // With month and day equal, comparing the keys compares the years: "12252019" is before
    // "12252024", so the entry comes round. One dated 2025 does not yet apply in 2024.
    const bool comesRound =
        entry.isYearly() && MonthAndDay(entry.date) == MonthAndDay(key) && entry.date < key;
    return entry.date == key || comesRound ? std::optional(entry) : std::nullopt;
}

std::vector<EventEntry> FindEventEntries(std::string_view date) {
    const TableView events(EventTable, EHFILEFILTERFUNC, nullptr);
    const std::string key = EventKey(date);
    const std::string day = MonthAndDay(key);
    std::vector<EventEntry> entries;
    // Seeks with the four characters of month and day. If no entry has them, the seek ends on
    // another day or at the end, and the loop does not start.
    for (X4SEEK(events, day); !D4EOF(events) && F4STR(events[AEHFILE::Eh_Date]).starts_with(day);
         X4SKIP(events)) {
        if (const std::optional<EventEntry> entry = ReadEventEntry(events, date))
            entries.push_back(*entry);
    }
    // The index has the oldest year first, so the date's own entries were read last.
    const auto own = [&](const EventEntry& entry) { return entry.date == key; };
    // Entries of 2019, 2021 and the asked 2024 become 2024, 2019, 2021. Without an own entry the
    // rotation starts at the end and changes nothing.
    std::rotate(entries.begin(), std::find_if(entries.begin(), entries.end(), own), entries.end());
    return entries;
}

DayEvents LookUpDayEvents(std::string_view date) {
    const std::vector<EventEntry> entries = FindEventEntries(date);
    // Past this point there are at least three entries, so the first two can be used by index.
    if (entries.size() <= 2)
        return {entries};
    const auto otherKind = std::find_if(entries.begin(), entries.end(), [&](const EventEntry& entry) {
        return entry.kind != entries[0].kind;
    });
    // Two holidays followed by an event give the first holiday and the event; three holidays give
    // the first two.
    return {{entries[0], otherKind != entries.end() ? *otherKind : entries[1]}};
}

} // namespace kv
