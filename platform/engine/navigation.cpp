// The calls that move through a table, with and without a filter.
#include "platform/engine/engine.h"

#include "platform/engine/guard.h"

namespace kv {

using namespace engine;

namespace {

/// A pending change is written on its own first, so that its failure is never taken for a repeat.
template <typename Action>
EngineResult Move(const TableHandle& handle, const Action& action) {
    Table* table = handle.table().get();
    // With nothing pending, the extra guarded call is skipped. A missing or closed table does not
    // count as unchanged, so it goes through Guarded() before any action is tried.
    const bool unchanged = table != nullptr && table->isOpen() && !table->hasChanges();
    const bool written = unchanged || Guarded(table, Purpose::Change, false, [](Table& open) {
                             open.flush();
                             return true;
                         });
    // After a failed write the table stands on no record, so D4EOF() is true and the action is not
    // run. Moving on would hide that the change was lost.
    if (!written && handle)
        table->leave();
    return written ? Guarded(table, Purpose::Move, R4ERROR, action) : R4ERROR;
}

bool Everything() {
    return true;
}

// The result refers to the cursor instead of copying it, so it must not outlive the call it is
// made for. It is asked once the candidate is already the current record, which is how the filter
// can read its fields. A cursor without a filter function keeps every record.
Table::Accept Accepted(const FilterCursor& cursor) {
    return [&cursor] { return !cursor.accept || cursor.accept(cursor) == FILTER_KEEP; };
}

} // namespace

EngineResult D4TOP(const TableHandle& table) {
    return Move(table, [](Table& open) { return open.top(Everything); });
}

EngineResult D4GO(const TableHandle& table, RecordNumber record) {
    return Move(table, [&](Table& open) { return open.go(record); });
}

// In record order deleted records count as steps like any others; under a tag they are passed
// over.
EngineResult D4SKIP(const TableHandle& table, int count) {
    return Move(table, [&](Table& open) { return open.skip(count, Everything); });
}

EngineResult D4GO_EOF(const TableHandle& table) {
    return Move(table, [](Table& open) {
        open.leave();
        return R4EOF;
    });
}

bool D4EOF(const TableHandle& table) {
    return !table || table.table()->current() == 0;
}

bool D4BOF(const TableHandle& table) {
    return !table || table.table()->isBeforeFirst();
}

// Without a current record the answer is one past the last: 6 in a table of five.
RecordNumber D4RECNO(const TableHandle& table) {
    return D4EOF(table) ? D4RECCOUNT(table) + 1 : table.table()->current();
}

int D4RECCOUNT(const TableHandle& table) {
    return Guarded(table.table().get(), Purpose::Read, -1, [](Table& open) { return open.recordCount(); });
}

void X4INIT_WORK(FilterCursor& cursor, const TableHandle& table,
                 std::function<FilterAnswer(const TableHandle&)> accept) {
    cursor = {table, std::move(accept)};
}

EngineResult X4TOP(const FilterCursor& cursor) {
    return Move(cursor, [&](Table& open) { return open.top(Accepted(cursor)); });
}

EngineResult X4BOTTOM(const FilterCursor& cursor) {
    return Move(cursor, [&](Table& open) { return open.bottom(Accepted(cursor)); });
}

EngineResult X4SKIP(const FilterCursor& cursor, int count) {
    return Move(cursor, [&](Table& open) { return open.skip(count, Accepted(cursor)); });
}

// A record that the filter refuses gives R4ENTRY but stays current, whereas a number outside the
// table gives R4ENTRY and leaves no record current.
EngineResult X4GO(const FilterCursor& cursor, RecordNumber record) {
    const EngineResult result = D4GO(cursor, record);
    return result == R4SUCCESS && !Accepted(cursor)() ? R4ENTRY : result;
}

EngineResult X4SEEK(const FilterCursor& cursor, std::string_view key) {
    return Move(cursor, [&](Table& open) { return open.seek(std::string(key), Accepted(cursor)); });
}

// A number that the index expression cannot turn into a key goes to the end without a search.
// Without an index the key is empty and X4SEEK() is still called, so that the seek itself reports
// that there is nothing to search.
EngineResult X4SEEK_DOUBLE(const FilterCursor& cursor, double key) {
    const IndexFile* index = cursor ? cursor.table()->store().index(cursor.table()->selectedTag()) : nullptr;
    const std::optional<std::string> text = index != nullptr ? index->expression().keyOf(key) : "";
    return text ? X4SEEK(cursor, *text) : D4GO_EOF(cursor);
}

} // namespace kv
