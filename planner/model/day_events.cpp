/*
 * Reads and stores holidays and events, which are kept under a date written month first.
 * StoreDayEntry takes an edited text: it finds the entry that applies, then deletes it or hands a
 * new one to StoreEventEntry, which overwrites or appends.
 */
#include "planner/model/day_events.h"

#include "shell/data/filters.h"
#include "shell/data/tables.h"
#include "shell/data/writers.h"
#include "shell/support/dates.h"
#include "shell/support/text.h"

namespace kv::planner {

// "12252024" becomes "20241225".
std::string DateOfEntry(const HolidayEventRecord& entry) {
    return ConvertByPicture(entry.date, "CCYYMMDD", "MMDDCCYY");
}

std::vector<EventEntry> ListEventEntries(char kind) {
    const TableView events(EventTable, EHFILEFILTERFUNC, &kind);
    std::vector<EventEntry> entries;
    for (const RecordNumber record : events)
        entries.push_back(
            {{F4STR(events[AEHFILE::Eh_Date]), FieldText(events[AEHFILE::Eh_Desc]), kind}, record});
    return entries;
}

std::optional<RecordNumber> StoreEventEntry(const HolidayEventRecord& entry) {
    // The filter confines the seek to one kind, so a holiday does not overwrite an event of the
    // same date.
    const TableView events(EventTable, EHFILEFILTERFUNC, &entry.kind);
    const EngineResult found = X4SEEK(events, entry.date);
    if (found == R4ERROR || !WriteHolidayEventRecord(
                                entry, events, found == R4SUCCESS ? WriteMode::Overwrite : WriteMode::Append))
        return std::nullopt;
    return D4RECNO(events);
}

std::optional<EventEntry> FindDayEntry(std::string_view date, char kind) {
    const DayEvents all{FindEventEntries(date)};
    const EventEntry* entry = all.find(kind);
    return entry != nullptr ? std::optional(*entry) : std::nullopt;
}

bool StoreDayEntry(std::string_view date, char kind, std::string_view text) {
    const std::optional<EventEntry> current = FindDayEntry(date, kind);
    const std::string description = Trim(text);
    if (description.empty())
        return !current || DeleteRecord(TableView(EventTable), current->record);
    // With its star kept, a yearly entry of "01012000" that is edited on the page of "20240101" is
    // stored under "01012000" again; without the star, a new one goes under "01012024".
    const bool staysYearly = current && description.starts_with('*');
    return StoreEventEntry({staysYearly ? current->date : EventKey(date), description, kind}).has_value();
}

} // namespace kv::planner
