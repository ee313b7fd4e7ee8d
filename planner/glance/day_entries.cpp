/*
 * Turns one day's appointments, tasks, follow-ups and calls into the rows of four lists, and reads
 * and writes the note behind a row. ListDayEntries puts a record number into the rows, and
 * LoadDayNote and StoreDayNote later go back to the file by that number. NoteFieldOf ties a list
 * to the table and field of its notes for both of them. A note must have been loaded into
 * shownNote before it is stored, because StoreDayNote compares the file with it.
 */
#include "planner/glance/day_entries.h"

#include "contacts/model/calls.h"
#include "planner/model/follow_ups.h"
#include "planner/model/glance.h"
#include "planner/model/tasks.h"
#include "resources/glance.h"
#include "resources/time_planner.h"
#include "shell/data/fields.h"
#include "shell/support/dates.h"
#include "shell/support/times.h"

namespace kv::planner {
namespace {

using namespace DAY_GLANCE;

DayEntry AppointmentEntry(const Slot& slot) {
    const bool single = slot.use == SlotUse::Single;
    return {.record = single ? slot.record : 0,
            .time = slot.time,
            .category = std::string(CategoryName(slot.category)),
            .text = slot.description,
            .heading = std::string(single ? "Note" : FrequencyNames[ListIndexFromFrequency(slot.frequency)])};
}

void ListTasks(const TableView& tasks, const std::string& date, std::vector<DayEntry>& entries) {
    for (const RecordNumber record : tasks) {
        // LoadTaskItem is given no record number: it reads the record to which the loop has just
        // moved the table.
        if (const TaskItem task = LoadTaskItem(tasks); IsDueBy(task, date))
            entries.push_back({.record = record,
                               .text = task.description,
                               .priority = GetPriorityText(task.priority),
                               .heading = task.status,
                               .headingEnd = DisplayDate(task.dueDate)});
    }
}

void ListFollowUps(const TableView& items, const std::string& date, std::vector<DayEntry>& entries) {
    for (const RecordNumber record : items) {
        if (const FollowUpItem item{.dueDate = FieldText(items[FOLLOWUP::Fdate])}; IsDueBy(item, date))
            entries.push_back({.record = record,
                               .text = FieldText(items[FOLLOWUP::Fdesc]),
                               .heading = DisplayDate(item.dueDate)});
    }
}

void ListCalls(const TableView& calls, const std::string& date, std::vector<DayEntry>& entries) {
    // The walk relies on an order by date, which keeps a day's calls together, and ends at the
    // first record of another date. The seek's result is not needed, since a day without calls
    // fails the comparison at once.
    for (X4SEEK(calls, date); F4STR(calls[PHONLIST::Tdate]) == date; X4SKIP(calls)) {
        if (!contacts::IsCallDone(calls))
            entries.push_back({.record = D4RECNO(calls),
                               .time = FieldText(calls[PHONLIST::Ttime]),
                               .text = FieldText(calls[PHONLIST::Tstr]),
                               .heading = FieldText(calls[PHONLIST::Tres])});
    }
}

// Refers to a table inside the DayTables it was made from, so it must not outlive them.
struct NoteField {
    const TableView& table;
    int field;
};

NoteField NoteFieldOf(const DayTables& tables, int list) {
    switch (list) {
    case Appointments: return {tables.planner.singles, APPOINT::App_Note};
    case Tasks: return {tables.tasks, TODO::Tdstr};
    case FollowUps: return {tables.followUps, FOLLOWUP::Fnote};
    default: return {tables.calls, PHONLIST::Tnote};
    }
}

} // namespace

DayEntries ListDayEntries(const DayTables& tables, const std::string& date) {
    DayEntries entries;
    for (const Slot& slot : ListGlanceAppointments(date, 1))
        entries[Appointments].push_back(AppointmentEntry(slot));
    ListTasks(tables.tasks, date, entries[Tasks]);
    ListFollowUps(tables.followUps, date, entries[FollowUps]);
    ListCalls(tables.calls, date, entries[Calls]);
    return entries;
}

bool HoldsNoDayRecords(const DayTables& tables, const DayEntries& entries, const std::string& date) {
    const auto isEmpty = [](const TableView& view) { return view.begin() == std::default_sentinel; };
    // The rows alone cannot answer this: a day whose only call is done has no row in Calls, yet
    // the seek finds the call. ListDayEntries makes the Appointments list only when it adds to it,
    // and at() throws for a missing key, hence the test with contains.
    return (!entries.contains(Appointments) || entries.at(Appointments).empty()) && isEmpty(tables.tasks) &&
           isEmpty(tables.followUps) &&
           (X4SEEK(tables.calls, date) != R4SUCCESS || F4STR(tables.calls[PHONLIST::Tdate]) != date);
}

std::string LoadDayNote(const DayTables& tables, int list, const DayEntry& entry) {
    const auto [table, field] = NoteFieldOf(tables, list);
    const EngineResult found = X4GO(table, entry.record);
    if (found == R4ENTRY)
        NoteGoneRecord(table);
    return found == R4SUCCESS ? FieldText(table[field]) : "";
}

NoteStore StoreDayNote(const DayTables& tables, int list, const DayEntry& entry, const std::string& note) {
    const auto [table, field] = NoteFieldOf(tables, list);
    // The move locks the record, so nobody changes it between this reading and the write.
    if (!GoToLiveRecord(table, entry.record))
        return NoteStore::Failed;
    // shownNote is empty when the note could not be read. A note that does stand in the file then
    // counts as changed and is not overwritten.
    if (FieldText(table[field]) != entry.shownNote)
        return NoteStore::ChangedElsewhere;
    // A follow-up's note is saved along with its due date, taken from the record because the row
    // holds the date only in its display form.
    const bool stored = list != FollowUps
                            ? StoreNote(table, entry.record, field, note)
                            : SaveFollowUpNote(entry.record, note, FieldText(table[FOLLOWUP::Fdate]));
    return stored ? NoteStore::Stored : NoteStore::Failed;
}

} // namespace kv::planner
