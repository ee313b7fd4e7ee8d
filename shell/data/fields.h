// Reading a field, and writing some fields of one record all or nothing. When a write answers false the
// record is as it was, and the user has been told why.
#pragma once

#include "platform/engine/engine.h"

#include <functional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace kv {

struct FieldValue {
    int field = 0;
    /// A memo field takes a text like any other.
    std::variant<std::string, char, int, double> value;
};

enum class WriteMode {
    Append,    ///< A new record, which is current afterwards.
    Overwrite, ///< The current record.
};

/// A field or memo of the current record, without trailing blanks.
std::string FieldText(FieldHandle field);

[[nodiscard]] bool WriteFields(const TableHandle& table, WriteMode mode,
                               const std::vector<FieldValue>& values);

/// Goes to a remembered record in order to change it. One that has been deleted meanwhile is a failure.
[[nodiscard]] bool GoToLiveRecord(const TableHandle& table, RecordNumber record);
/// These go to the record first, and leave it current.
[[nodiscard]] bool StoreFields(const TableHandle& table, RecordNumber record,
                               const std::vector<FieldValue>& values);
/// Changes a field of many records, but no memo, at the cost of a few writes, and in their order. A record
/// that has been deleted meanwhile ends them as a failure; those before it stay changed. None is current
/// afterwards.
[[nodiscard]] bool StoreEach(const TableHandle& table, std::span<const FieldChange> changes);
/// Without its trailing blanks.
[[nodiscard]] bool StoreNote(const TableHandle& table, RecordNumber record, int field, std::string_view note);
/// A record that another program has deleted already counts as deleted.
[[nodiscard]] bool DeleteRecord(const TableHandle& table, RecordNumber record);

/// Another program may delete a record that a list shows. For whoever lists a table's records that is no
/// error: while a watch of the table lives, a change refused for want of its record shows no engine box, and
/// the watch hears of it instead, as it does from NoteGoneRecord. The latest watch of a table hears alone.
class GoneRecordWatch {
public:
    /// Learns whether a change was refused, or a record was only found gone.
    using Handler = std::function<void(bool changeRefused)>;

    /// `watches` tells by a table's name whether this watch is for it.
    GoneRecordWatch(std::function<bool(const std::string& table)> watches, Handler handler);
    GoneRecordWatch(const GoneRecordWatch&) = delete;
    GoneRecordWatch& operator=(const GoneRecordWatch&) = delete;
    ~GoneRecordWatch();

private:
    std::function<bool(const std::string& table)> watches_;
    Handler handler_;

    friend bool TellGoneRecord(const TableHandle& table, bool changeRefused);
};

/// For a reader that finds a listed record gone. False when no watch is for the table.
bool NoteGoneRecord(const TableHandle& table);

} // namespace kv
