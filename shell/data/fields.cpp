/*
 * Reads and changes single records so that a change is either flushed whole or discarded. The
 * store functions go to a record by number, make sure it is still live, and hand over to
 * WriteFields. A record found deleted or missing goes through TellGoneRecord, which picks a
 * handler from the shared list of watches; a refused change is reported to the engine's error
 * routine when no watch takes it.
 */
#include "shell/data/fields.h"

#include "shell/data/shared_tables.h"
#include "shell/support/text.h"

#include <algorithm>

namespace kv {

// Declared ahead of the unnamed namespace because RefuseMissingRecord calls it, and outside it so
// that it is the function GoneRecordWatch names as its friend.
bool TellGoneRecord(const TableHandle& table, bool changeRefused);

namespace {

/// From the oldest to the latest.
std::vector<GoneRecordWatch*> GoneRecordWatches;

// Visitor for FieldValue's variant: the type held by the value picks the engine's assign call, so
// 'A' is stored as a character and not as the number 65.
struct Assign {
    FieldHandle field;

    EngineResult operator()(const std::string& text) const { return F4ASSIGN(field, text); }
    EngineResult operator()(char character) const { return F4ASSIGN_CHAR(field, character); }
    EngineResult operator()(double number) const { return F4ASSIGN_DOUBLE(field, number); }
    EngineResult operator()(int number) const { return F4ASSIGN_INT(field, number); }
};

/// The engine sees nothing wrong in changing a deleted record, but the user would never see the change.
bool RefuseMissingRecord(const TableHandle& table) {
    // Asking TellGoneRecord already runs the watch's handler. The result is false either way, so
    // callers can return it as their own failure.
    if (!TellGoneRecord(table, true) && CodeBaseSettings.reportError)
        CodeBaseSettings.reportError(D4NAME(table) + ".DFT no longer holds the record to be changed");
    return false;
}

bool GoToRecord(const TableHandle& table, RecordNumber record) {
    const EngineResult result = D4GO(table, record);
    // Only R4ENTRY counts as a record that is gone; another failure answers false without telling
    // a watch.
    return result == R4ENTRY ? RefuseMissingRecord(table) : result == R4SUCCESS;
}

} // namespace

bool TellGoneRecord(const TableHandle& table, bool changeRefused) {
    const std::string name = D4NAME(table);
    // Searched from the back, so that a newer watch hides an older one for the same table until it
    // is destroyed.
    const auto watch =
        std::find_if(GoneRecordWatches.rbegin(), GoneRecordWatches.rend(),
                     [&](const GoneRecordWatch* candidate) { return candidate->watches_(name); });
    if (watch == GoneRecordWatches.rend())
        return false;
    (*watch)->handler_(changeRefused);
    return true;
}

GoneRecordWatch::GoneRecordWatch(std::function<bool(const std::string& table)> watches, Handler handler)
    : watches_(std::move(watches)), handler_(std::move(handler)) {
    // The list holds the bare address, which is why a watch cannot be copied and takes itself off
    // the list in its destructor.
    GoneRecordWatches.push_back(this);
}

GoneRecordWatch::~GoneRecordWatch() {
    std::erase(GoneRecordWatches, this);
}

bool NoteGoneRecord(const TableHandle& table) {
    return TellGoneRecord(table, false);
}

std::string FieldText(FieldHandle field) {
    return TrimRight(M4STR(field));
}

bool WriteFields(const TableHandle& table, WriteMode mode, const std::vector<FieldValue>& values) {
    if (mode == WriteMode::Append && D4APPEND_BLANK(table) != R4SUCCESS)
        return false;
    if (table && D4EOF(table))
        return RefuseMissingRecord(table);
    for (const auto& [field, value] : values) {
        // When the second of three values fails, the first is discarded with it and the third is
        // never tried.
        if (std::visit(Assign{table[field]}, value) != R4SUCCESS) {
            D4DISCARD(table);
            return false;
        }
    }
    // Asked last, since the first assignment reads a released record afresh.
    if (D4DELETED(table)) {
        D4DISCARD(table);
        return RefuseMissingRecord(table);
    }
    return D4FLUSH_ALL(table) == R4SUCCESS;
}

bool GoToLiveRecord(const TableHandle& table, RecordNumber record) {
    // The deleted mark is asked for only after the move succeeded, since otherwise it would belong
    // to some other record.
    return GoToRecord(table, record) && (!D4DELETED(table) || RefuseMissingRecord(table));
}

bool StoreFields(const TableHandle& table, RecordNumber record, const std::vector<FieldValue>& values) {
    return GoToLiveRecord(table, record) && WriteFields(table, WriteMode::Overwrite, values);
}

bool StoreEach(const TableHandle& table, std::span<const FieldChange> changes) {
    const EngineResult result = D4CHANGE_FIELDS(table, changes);
    return result == R4ENTRY ? RefuseMissingRecord(table) : result == R4SUCCESS;
}

bool StoreNote(const TableHandle& table, RecordNumber record, int field, std::string_view note) {
    return StoreFields(table, record, {{field, TrimRight(note)}});
}

bool DeleteRecord(const TableHandle& table, RecordNumber record) {
    if (!GoToRecord(table, record))
        return false;
    // The caller's aim is met already, so this is a success, and the watch hears that no change
    // was refused.
    if (D4DELETED(table)) {
        NoteGoneRecord(table);
        return true;
    }
    return D4DELETE(table) == R4SUCCESS && D4FLUSH_ALL(table) == R4SUCCESS;
}

} // namespace kv
