/*
 * Keeps the follow-up items in their table, where each is loaded, saved or marked by its record
 * number. The mark is a flag in the record itself, so it outlasts the program's run, and printing
 * one item first clears the marks of the whole table. Both ways of saving pass the due date
 * through DueDateToStore, so that none is kept without notes.
 */
#include "planner/model/follow_ups.h"

#include "shell/data/writers.h"
#include "shell/support/text.h"

namespace kv::planner {
namespace {

constexpr char Marked = 'Y';
constexpr char Unmarked = 'N';

std::string DueDateToStore(std::string_view note, std::string_view dueDate) {
    return std::string(IsBlank(note) ? "" : dueDate);
}

} // namespace

FollowUpItem LoadFollowUpItem(const TableHandle& items) {
    return {.category = F4CHAR(items[FOLLOWUP::Find]),
            .title = FieldText(items[FOLLOWUP::Fdesc]),
            .note = FieldText(items[FOLLOWUP::Fnote]),
            .dueDate = FieldText(items[FOLLOWUP::Fdate])};
}

std::optional<FollowUpItem> LoadFollowUp(RecordNumber record) {
    const TableView items(FollowUpTable);
    return GoToLiveRecord(items, record) ? std::optional(LoadFollowUpItem(items)) : std::nullopt;
}

FollowUpItem NewFollowUpItem(int tab) {
    // Tab 2 gives category '2'. Today's date survives saving only if notes are entered too.
    return {.category = static_cast<char>('0' + tab), .dueDate = A4TODAY()};
}

std::vector<RecordNumber> ListFollowUps(const FollowUpFilter& filter) {
    std::vector<RecordNumber> records;
    for (const RecordNumber record : TableView(FollowUpTable, FUFILTERFUNC, &filter))
        records.push_back(record);
    return records;
}

bool HasDueDate(const FollowUpItem& item) {
    return A4LONG(item.dueDate) > 0;
}

bool IsDueBy(const FollowUpItem& item, std::string_view date) {
    // A blank date counts as 0 and would be on or before any day, hence the first test.
    return HasDueDate(item) && A4LONG(item.dueDate) <= A4LONG(date);
}

RecordNumber SaveFollowUpItem(FollowUpItem item, RecordNumber record) {
    const TableView items(FollowUpTable);
    item.dueDate = DueDateToStore(item.note, item.dueDate);
    if (record != 0 && !GoToLiveRecord(items, record))
        return 0;
    const WriteMode mode = record != 0 ? WriteMode::Overwrite : WriteMode::Append;
    // After an append, D4RECNO gives the number of the new record, which the caller needs to
    // overwrite it the next time.
    return WriteFollowUpRecord(item, items, mode) ? D4RECNO(items) : 0;
}

bool SaveFollowUpNote(RecordNumber record, std::string_view note, std::string_view dueDate) {
    return StoreFields(
        TableView(FollowUpTable), record,
        {{FOLLOWUP::Fnote, TrimRight(note)}, {FOLLOWUP::Fdate, DueDateToStore(note, dueDate)}});
}

bool IsFollowUpMarked(const TableHandle& items) {
    return F4CHAR(items[FOLLOWUP::Fflg]) == Marked;
}

bool SetFollowUpMark(RecordNumber record, bool marked) {
    return StoreFields(TableView(FollowUpTable), record, {{FOLLOWUP::Fflg, marked ? Marked : Unmarked}});
}

bool ClearFollowUpMarks() {
    const TableView items(FollowUpTable);
    for (const RecordNumber record : items) {
        // SetFollowUpMark writes through a view of its own, so this loop keeps its place. Records
        // without a mark are not written.
        if (IsFollowUpMarked(items) && !SetFollowUpMark(record, false))
            return false;
    }
    return true;
}

bool SetFollowUpPrintMark(RecordNumber record) {
    // Clearing comes first and must succeed, or the report would print left-over items too.
    return ClearFollowUpMarks() && SetFollowUpMark(record, true);
}

} // namespace kv::planner
