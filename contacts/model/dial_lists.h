// The dialer's stored numbers and long-distance codes: two tables of one layout.
#pragma once

#include "platform/engine/engine.h"
#include "shell/data/records.h"

namespace kv::contacts {

/// Empty when the record cannot be read.
DialListEntry ReadDialListEntry(const TableHandle& table, RecordNumber record);
/// Record 0 adds an entry. Answers the entry's record, or 0 after a failure.
[[nodiscard]] RecordNumber SaveDialListEntry(const TableHandle& table, RecordNumber record,
                                             const DialListEntry& entry);

} // namespace kv::contacts
