// Reading a field, and writing some fields of one record all or nothing. When a write answers false the
// record is as it was, and the user has been told why.
#pragma once

#include "platform/engine/engine.h"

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
/// Without its trailing blanks.
[[nodiscard]] bool StoreNote(const TableHandle& table, RecordNumber record, int field, std::string_view note);
[[nodiscard]] bool DeleteRecord(const TableHandle& table, RecordNumber record);

} // namespace kv
