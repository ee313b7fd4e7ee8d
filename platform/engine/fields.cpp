// The calls that read and change the current record.
#include "platform/engine/engine.h"

#include "platform/engine/guard.h"
#include "platform/system/charset.h"

#include <algorithm>
#include <cmath>

namespace kv {

using namespace engine;

namespace {

// Looks the field up by its number and hands it to `read` under the guard. When that fails, the
// caller gets the type's empty value: an empty string, 0, a zero character or false.
template <typename Result, typename Reader>
Result ReadField(FieldHandle handle, const Reader& read) {
    return Guarded(handle.table, Purpose::Read, Result(),
                   [&](Table& table) -> Result { return read(table, table.field(handle.number)); });
}

std::optional<std::string> StoredForm(const Field& field, double number) {
    // The clamp keeps the cast to int defined. Day 2451545 becomes 20000101, while a negative day
    // ends as 0 and, like any outside A4ASSIGN's range, as eight blanks.
    if (field.type == 'D' && std::isfinite(number))
        return A4ASSIGN(static_cast<DayNumber>(std::clamp(number, 0.0, 1e9)));
    return FormatNumber(number, field.length, field.decimals);
}

/// As StoredForm, but a number that does not fit is refused.
std::string StoredNumber(Table& table, const Field& field, double number) {
    // No value means that the number does not fit. The throw comes before anything is assigned, so
    // the field keeps its old content.
    std::optional<std::string> text = StoredForm(field, number);
    if (!text)
        throw FileError(table.store().path(),
                        Format("has no room for %g in its field %s", number, field.name.c_str()));
    return std::move(*text);
}

/// As F4ASSIGN stores a text: a number is stored as every program of the format stores it, whatever the
/// text's alignment.
std::string StoredText(Table& table, const Field& field, std::string_view text) {
    // A number given as text goes through its value, so "7  " and "  7" are stored alike. Blanks
    // stay blank instead of becoming a number, and text that is no number is kept as it is.
    if (field.type == 'N' && IsNumberText(text) && text.find_first_not_of(' ') != std::string_view::npos)
        return StoredNumber(table, field, NumberIn(text));
    return std::string(text);
}

/// A live record that holds the row's values.
std::string RecordOf(Table& table, const std::vector<RowField>& row) {
    const Layout& layout = table.store().layout();
    // Too many values are refused, while too few are fine: the fields left over keep the blanks of
    // blankRecord.
    if (row.size() > layout.fields().size())
        throw FileError(table.store().path(), Format("has no field %zu", row.size()));
    std::string record = layout.blankRecord();
    // The first byte of a record is its mark; the fields follow at their offsets.
    record[0] = LiveMark;
    for (std::size_t n = 0; n < row.size(); ++n) {
        const Field& field = layout.fields()[n];
        if (field.type == 'M')
            throw FileError(table.store().path(),
                            Format("cannot take a note in a row, in field %s", field.name.c_str()));
        const double* number = std::get_if<double>(&row[n]);
        // Only a double is formatted for its field. A text goes in as it stands, even into a
        // number field, unlike in F4ASSIGN.
        std::string text =
            number != nullptr ? StoredNumber(table, field, *number) : std::get<std::string>(row[n]);
        // Exactly the field's width, or replace would shift the fields behind it. With a width of
        // 5, "AB" gets three blanks and "ABCDEFG" is cut to "ABCDE".
        text.resize(field.length, ' ');
        record.replace(field.offset, text.size(), text);
    }
    return record;
}

} // namespace

EngineResult D4APPEND_BLANK(const TableHandle& table) {
    const EngineResult result = Change(table.table().get(), [](Table& open) {
        open.append();
        return true;
    });
    // Assignments meant for the new record must not land in the one that was current.
    if (result != R4SUCCESS && table)
        table.table()->leave();
    return result;
}

EngineResult D4APPEND_ROWS(const TableHandle& table, std::span<const std::vector<RowField>> rows) {
    return Change(table.table().get(), [&](Table& open) {
        // Every row is built before the first is appended, so a row that RecordOf refuses leaves
        // the table as it was.
        std::vector<std::string> records;
        records.reserve(rows.size());
        for (const std::vector<RowField>& row : rows)
            records.push_back(RecordOf(open, row));
        open.appendRecords(records);
        return true;
    });
}

EngineResult D4CHANGE_FIELDS(const TableHandle& table, std::span<const FieldChange> changes) {
    // Three outcomes need telling apart: no value after a failure, false when a record was gone or
    // deleted, true when all changes were made.
    const std::optional<bool> done =
        Guarded(table.table().get(), Purpose::Change, std::optional<bool>(), [&](Table& open) {
            // All texts are prepared before the first record changes, so a memo field or a number
            // that does not fit stops the call with nothing changed.
            std::vector<Table::FieldText> texts;
            texts.reserve(changes.size());
            for (const FieldChange& change : changes) {
                const Field& field = open.field(change.field);
                if (field.type == 'M')
                    throw FileError(
                        open.store().path(),
                        Format("cannot take a note among changes, in field %s", field.name.c_str()));
                std::string text = StoredText(open, field, change.text);
                // The text replaces the field's bytes from its offset on, so it must have exactly
                // the field's width.
                text.resize(field.length, ' ');
                texts.push_back({change.record, field.offset, std::move(text)});
            }
            return std::optional(open.changeRecords(texts));
        });
    return !done ? R4ERROR : *done ? R4SUCCESS : R4ENTRY;
}

EngineResult D4DELETE(const TableHandle& table) {
    return Change(table.table().get(), [](Table& open) { return open.markDeleted(); });
}

bool D4DELETED(const TableHandle& table) {
    // An empty or closed handle counts as not deleted.
    return table && !IsLive(table.table()->record());
}

EngineResult D4FLUSH_ALL(const TableHandle& table) {
    return Change(table.table().get(), [](Table& open) { return open.flush(); });
}

void D4DISCARD(const TableHandle& table) {
    if (table)
        table.table()->discard();
}

FieldHandle D4FIELD_J(const TableHandle& table, int fieldNumber) {
    // The number is not checked here; it is looked up when the handle is used, and a wrong one
    // shows only then.
    return table[fieldNumber];
}

std::string F4STR(FieldHandle field) {
    // Copied into a string, since the view looks into the table's current record, which the next
    // move replaces.
    return ReadField<std::string>(
        field, [](Table& table, const Field& info) { return std::string(info.in(table.record())); });
}

char F4CHAR(FieldHandle field) {
    return ReadField<char>(field, [](Table& table, const Field& info) { return info.in(table.record())[0]; });
}

int F4INT(FieldHandle field) {
    return static_cast<int>(F4LONG(field));
}

long F4LONG(FieldHandle field) {
    // Casting a double beyond the range of long is undefined; 1e18 lies below the limit of a
    // 64-bit long, about 9.2e18.
    return static_cast<long>(std::clamp(F4DOUBLE(field), -1e18, 1e18));
}

double F4DOUBLE(FieldHandle field) {
    return ReadField<double>(field, [](Table& table, const Field& info) {
        const std::string_view stored = info.in(table.record());
        // A date gives its day number, so a blank one reads as 0 and an invalid one as -1. Text
        // fields give the number that they begin with.
        if (info.type == 'D')
            return static_cast<double>(A4LONG(stored));
        return info.type == 'N' ? NumberIn(stored) : LeadingDouble(stored);
    });
}

EngineResult F4ASSIGN(FieldHandle field, std::string_view text) {
    return Change(field.table, [&](Table& table) {
        const Field& info = table.field(field.number);
        // StoredText may throw for a number that is too wide; assign is then not reached.
        return table.assign(info, StoredText(table, info, text));
    });
}

EngineResult F4ASSIGN_CHAR(FieldHandle field, char character) {
    // F4CHAR answers a zero character when it fails; passed on to here, it is stored as a blank
    // and not as a zero byte.
    return F4ASSIGN(field, std::string(1, character != '\0' ? character : ' '));
}

EngineResult F4ASSIGN_INT(FieldHandle field, int number) {
    return F4ASSIGN_DOUBLE(field, number);
}

EngineResult F4ASSIGN_LONG(FieldHandle field, long number) {
    // A double holds every whole number up to 2^53, about 9.0e15; beyond that it may be rounded.
    return F4ASSIGN_DOUBLE(field, static_cast<double>(number));
}

EngineResult F4ASSIGN_DOUBLE(FieldHandle field, double number) {
    return Change(field.table, [&](Table& table) {
        const Field& info = table.field(field.number);
        return table.assign(info, StoredNumber(table, info, number));
    });
}

bool F4FITS(FieldHandle field, double number) {
    // Asks the same StoredForm that assigning uses, so the two agree on what fits. Any finite
    // number fits a date field, if only as blanks. False also when the field cannot be reached.
    return ReadField<bool>(field,
                           [&](Table&, const Field& info) { return StoredForm(info, number).has_value(); });
}

std::string M4STR(FieldHandle field) {
    return ReadField<std::string>(field, [](Table& table, const Field& info) { return table.memo(info); });
}

EngineResult M4ASSIGN(FieldHandle field, std::string_view text) {
    return Change(field.table,
                  [&](Table& table) { return table.assignMemo(table.field(field.number), text); });
}

EngineResult M4FLUSH(FieldHandle field) {
    // Flushes the whole table: only the handle's table counts, not its field number.
    return Change(field.table, [](Table& table) { return table.flush(); });
}

} // namespace kv
