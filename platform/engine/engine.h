// The table engine: dBASE III data (.DFT) and memo (.DBT) files, one NTX index (.DXT) for each tag,
// and a group file (.CGP) that lists a table's tags. docs/storage.md tells how they are kept safe.
//
// Nothing is thrown. A call that fails tells EngineSettings::reportError why, and answers R4ERROR or an
// empty handle. Every call accepts an empty or closed handle: it fails quietly, the table is at its end
// and its fields are empty. A failed move also ends at the end, so no walk can go on for ever.
#pragma once

#include "platform/engine/dates.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kv {

namespace engine {
class Table;
}

/// Counted from 1.
using RecordNumber = int;

enum EngineResult {
    R4ERROR = -1,
    R4SUCCESS = 0,
    R4AFTER = 2, ///< No exact match: the seek stands on the next greater key.
    R4EOF = 3,
    R4BOF = 4,
    R4ENTRY = 5, ///< No such record, or the filter rejects it.
};

struct EngineSettings {
    /// While on, creating refuses to replace a file.
    bool safety = true;
    /// While on, a table opens with its group file and tags.
    bool autoOpen = true;
    /// Where bare table names lie; the current directory while this is empty.
    std::string directory;
    /// Shows a failure. The hook may dispatch messages and use any table: afterwards every table is back on
    /// its record and tag, with the changes that were waiting to be written.
    std::function<void(const std::string& message)> reportError;
    /// Passes a moment before a refused lock is tried again; false gives up. It may do the same.
    std::function<bool()> waitForLock;
    /// While waitForLock runs: the name of the table whose lock is waited for.
    std::string lockedTable;

    // The engine's own bookkeeping.
    std::vector<std::weak_ptr<engine::Table>> tables;
    std::set<std::string> unsyncedFiles;
    /// For each table, by its data file, the problem of each of its files that was found damaged. Such a
    /// table takes no change until those files have been built anew (what Reorganize does).
    std::map<std::string, std::map<std::string, std::string>> damagedFiles;
};

struct FieldInfo {
    std::string name;
    char type = 'C'; ///< 'C' text, 'N' number, 'D' date or 'M' memo.
    int length = 0;
    int decimals = 0;

    bool operator==(const FieldInfo&) const = default;
};

struct TagInfo {
    std::string name;
    /// Field names, DTOC(date), DTOS(date) and STR(number, width), joined by "+".
    std::string expression;
    /// Of live records with one key only the first is listed.
    bool unique = false;
};

/// One field of a table's current record. Good for the expression that made it.
struct FieldHandle {
    engine::Table* table = nullptr;
    int number = 0;
};

struct TagHandle {
    std::string name; ///< Empty stands for record order.
    explicit operator bool() const { return !name.empty(); }
};

/// An index group opened beside the table's own.
struct IndexHandle {
    std::weak_ptr<engine::Table> table;
    std::string name;
    explicit operator bool() const { return !name.empty(); }
};

/// Refers to an open table without keeping it open. It cannot dangle.
class TableHandle {
public:
    TableHandle() = default;
    explicit TableHandle(std::shared_ptr<engine::Table> table) : table_(std::move(table)) {}

    /// True while the table is open.
    explicit operator bool() const;
    /// Short for D4FIELD_J.
    FieldHandle operator[](int fieldNumber) const { return {table_.get(), fieldNumber}; }
    const std::shared_ptr<engine::Table>& table() const { return table_; }

protected:
    std::shared_ptr<engine::Table> table_;
};

/// The handle that keeps a table open, and closes it when it goes.
class OwnedTable : public TableHandle {
public:
    using TableHandle::TableHandle;
    OwnedTable(OwnedTable&&) noexcept = default;
    OwnedTable& operator=(OwnedTable&& other) noexcept;
    ~OwnedTable();
};

// ---- Opening and closing

void D4INIT(EngineSettings& settings);
/// A name without an extension gets ".DFT". The first tag is selected; there is no current record yet.
OwnedTable D4OPEN(EngineSettings& settings, std::string_view name);
/// All or nothing, also when it replaces a table.
OwnedTable D4CREATE(EngineSettings& settings, std::string_view name, std::span<const FieldInfo> fields,
                    std::span<const TagInfo> tags = {});
/// Writes a changed record first, and answers whether that worked.
EngineResult D4CLOSE(const TableHandle& table);
EngineResult D4CLOSE_ALL(EngineSettings& settings);
/// The name it was opened by, in upper case, without directory or extension.
std::string D4NAME(const TableHandle& table);

// ---- Indexes. They list live records only; those with one key follow each other in record order.

/// Builds, or rebuilds, the group of that name with its tags and opens it. All or nothing.
IndexHandle I4CREATE(const TableHandle& table, std::string_view name, std::span<const TagInfo> tags);
IndexHandle I4OPEN(const TableHandle& table, std::string_view name);
EngineResult I4CLOSE(const IndexHandle& index);
TagHandle D4TAG(const TableHandle& table, std::string_view name);
void D4TAG_SELECT(const TableHandle& table, const TagHandle& tag);
TagHandle D4TAG_SELECTED(const TableHandle& table);

// ---- Moving. A move first writes a changed record, then locks the record it arrives at.

EngineResult D4TOP(const TableHandle& table);
EngineResult D4GO(const TableHandle& table, RecordNumber record);
/// Goes on from the place where the current record stood on arrival, even when its key has changed since.
/// Backwards past the first record it answers R4BOF and stays on that record.
EngineResult D4SKIP(const TableHandle& table, int count = 1);
EngineResult D4GO_EOF(const TableHandle& table);
/// True whenever there is no current record.
bool D4EOF(const TableHandle& table);
bool D4BOF(const TableHandle& table);
/// At the end, one more than the record count.
RecordNumber D4RECNO(const TableHandle& table);
/// Deleted records count too. Negative after a failure.
int D4RECCOUNT(const TableHandle& table);

// ---- Changing. Changes are written at the next move, flush or close; those that fail are dropped.

/// The new record is current at once, but others, and a run after a crash, see it only once it is flushed.
EngineResult D4APPEND_BLANK(const TableHandle& table);
EngineResult D4DELETE(const TableHandle& table);
bool D4DELETED(const TableHandle& table);
/// Fails as well when an assignment since the last move or flush found no record to change.
EngineResult D4FLUSH_ALL(const TableHandle& table);
/// One field of a row for D4APPEND_ROWS: a text, or a number as F4ASSIGN_DOUBLE takes it.
using RowField = std::variant<std::string, double>;
/// Appends a live record for each row, all or none, to a work table without tags. A row gives its fields
/// in order, but no memo field; the fields it leaves out stay blank. No record is current afterwards.
EngineResult D4APPEND_ROWS(const TableHandle& table, std::span<const std::vector<RowField>> rows);
/// A new text for one field of a record, as F4ASSIGN takes it, for D4CHANGE_FIELDS. The field is no memo.
struct FieldChange {
    RecordNumber record = 0;
    int field = 0;
    std::string text;
};
/// Makes the changes in their order, and those of one record that follow each other in one write. Many
/// records change at the cost of a few writes, since the indexes are written once for all of them. A record
/// that is gone or deleted ends the changes there with R4ENTRY; those before it stay made. No record is
/// current afterwards.
EngineResult D4CHANGE_FIELDS(const TableHandle& table, std::span<const FieldChange> changes);
/// Drops the changes that have not been written; an appended record stays behind deleted.
void D4DISCARD(const TableHandle& table);

// ---- Rewriting a table. Each is all or nothing, and leaves no record current.

/// Removes the deleted records for good.
EngineResult D4PACK(const TableHandle& table);
/// Removes the records from first to last for good.
EngineResult D4ZAP(const TableHandle& table, RecordNumber first, RecordNumber last);
/// Keeps only the texts that live records point to.
EngineResult D4MEMO_COMPRESS(const TableHandle& table);
/// Hands `fill` an empty table of the same layout. When it answers true, and every write to that table
/// worked, its records take the place of the table's own. `fill` may read the table meanwhile.
EngineResult D4REPLACE(const TableHandle& table, const std::function<bool(const TableHandle& work)>& fill);

// ---- Sharing. A handle that has moved to a record may remember record numbers, so it is said to use the
// table, and rewriting the table waits until that handle is closed or unlocked.

bool D4USED_ELSEWHERE(const TableHandle& table);
/// Leaves the current record and gives up all of the handle's locks.
EngineResult D4UNLOCK(const TableHandle& table);
/// For a program with nothing to do: lets go of every unchanged current record without leaving it. The
/// record is locked and read again before it is next changed.
void D4RELEASE_RECORDS(EngineSettings& settings);
/// What was flushed survives a kill; after this it survives a power cut.
EngineResult D4SYNC(EngineSettings& settings);

// ---- Fields, counted from 1

FieldHandle D4FIELD_J(const TableHandle& table, int fieldNumber);
/// Padded with blanks to the field's width.
std::string F4STR(FieldHandle field);
char F4CHAR(FieldHandle field);
int F4INT(FieldHandle field);
/// A date field gives its day number.
long F4LONG(FieldHandle field);
double F4DOUBLE(FieldHandle field);

/// Cut, or padded with blanks.
EngineResult F4ASSIGN(FieldHandle field, std::string_view text);
EngineResult F4ASSIGN_CHAR(FieldHandle field, char character);
EngineResult F4ASSIGN_INT(FieldHandle field, int number);
EngineResult F4ASSIGN_LONG(FieldHandle field, long number);
/// A date field takes a day number. A number too wide gives up decimals; when its whole part does not fit
/// either, that is an error and the field stays as it was.
EngineResult F4ASSIGN_DOUBLE(FieldHandle field, double number);
/// Whether F4ASSIGN_DOUBLE would take the number.
bool F4FITS(FieldHandle field, double number);

std::string M4STR(FieldHandle field);
EngineResult M4ASSIGN(FieldHandle field, std::string_view text);
/// Writes the memo, and with it the record that points to it.
EngineResult M4FLUSH(FieldHandle field);

// ---- Filtered views

enum FilterAnswer { FILTER_SKIP = 40, FILTER_KEEP = 45 };

/// A table seen through an accept routine, which judges the current record. All cursors on one handle
/// share its position and its selected tag.
struct FilterCursor : TableHandle {
    std::function<FilterAnswer(const TableHandle&)> accept;
};

void X4INIT_WORK(FilterCursor& cursor, const TableHandle& table,
                 std::function<FilterAnswer(const TableHandle&)> accept);

/// The routine sees the argument as it is at each call, so the argument must outlive the cursor's use.
template <typename Argument>
void X4INIT_WORK(FilterCursor& cursor, const TableHandle& table,
                 FilterAnswer (*accept)(const TableHandle&, const Argument*),
                 const std::type_identity_t<Argument>* argument) {
    X4INIT_WORK(cursor, table, [=](const TableHandle& candidate) { return accept(candidate, argument); });
}

EngineResult X4TOP(const FilterCursor& cursor);
EngineResult X4BOTTOM(const FilterCursor& cursor);
EngineResult X4SKIP(const FilterCursor& cursor, int count = 1);
/// R4ENTRY when the filter rejects the record, which is current all the same.
EngineResult X4GO(const FilterCursor& cursor, RecordNumber record);
/// Finds the first accepted record whose key, on the selected tag, begins with the text.
EngineResult X4SEEK(const FilterCursor& cursor, std::string_view key);
/// For a tag on one number field, or with a day number for a tag on one date field.
EngineResult X4SEEK_DOUBLE(const FilterCursor& cursor, double key);

} // namespace kv
