/*
 * Reads and writes single entries of whichever dial list table the caller passes, with the table's
 * current record as the working position.
 */
#include "contacts/model/dial_lists.h"

#include "shell/data/tables.h"
#include "shell/data/writers.h"

namespace kv::contacts {

DialListEntry ReadDialListEntry(const TableHandle& table, RecordNumber record) {
    if (D4GO(table, record) != R4SUCCESS)
        return {};
    return {FieldText(table[PHONDIAL::Name]), FieldText(table[PHONDIAL::Phone])};
}

RecordNumber SaveDialListEntry(const TableHandle& table, RecordNumber record, const DialListEntry& entry) {
    if (record != 0 && !GoToLiveRecord(table, record))
        return 0;
    // Overwriting relies on the check above having moved the table to the record.
    const WriteMode mode = record == 0 ? WriteMode::Append : WriteMode::Overwrite;
    return WriteDialCodeRecord(entry, table, mode) ? D4RECNO(table) : 0;
}

} // namespace kv::contacts
