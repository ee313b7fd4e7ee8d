// How the parts of the program share tables. Each file is open at most once, so the program never waits for
// its own locks: the first view opens a table, later ones borrow it, and the last one to go closes it.
#pragma once

#include "platform/engine/engine.h"

#include <optional>
#include <vector>

namespace kv {

extern EngineSettings CodeBaseSettings;

struct SharedTable {
    std::string name;
    /// An indexed table has one tag, named like the table.
    bool indexed = true;
};

/// Puts a table back on its record and its tag when it goes. A table that stood at its end goes to the first
/// record that the borrower's cursor accepts, so that its owner finds a record to stand on.
class KeepTablePosition {
public:
    /// The cursor, which must outlive this, is the borrower's view of the same table.
    KeepTablePosition(const TableHandle& table, const FilterCursor& cursor);
    KeepTablePosition(const KeepTablePosition&) = delete;
    KeepTablePosition& operator=(const KeepTablePosition&) = delete;
    ~KeepTablePosition();

private:
    TableHandle table_;
    const FilterCursor& cursor_;
    TagHandle tag_;
    RecordNumber record_;
};

/// One part's filtered view of a shared table, in the order of its tag. It is false when the table could not
/// be opened, which has been reported, and then behaves as an empty table that refuses every change.
///
/// All views of a table share one position, and any painter or reminder may move it while a dialog is up:
/// remember a record's number, and go to it again before writing.
///
///     const TableView calls(PhoneListTable, TELEFILTERFUNC, &date);
///     for (const RecordNumber call : calls) ...
class TableView : public FilterCursor {
public:
    using Filter = std::function<FilterAnswer(const TableHandle&)>;

    /// Without a filter it shows every live record.
    explicit TableView(const SharedTable& table, Filter filter = {});
    /// The argument, which may be null, must outlive the view.
    template <typename Argument>
    TableView(const SharedTable& table, FilterAnswer (*filter)(const TableHandle&, const Argument*),
              const std::type_identity_t<Argument>* argument)
        : TableView(table, [=](const TableHandle& candidate) { return filter(candidate, argument); }) {}

    /// Walks from the top, with each record current in its turn.
    class Walk {
    public:
        explicit Walk(const FilterCursor& cursor) : cursor_(cursor) {}
        RecordNumber operator*() const { return D4RECNO(cursor_); }
        void operator++() { X4SKIP(cursor_); }
        bool operator==(std::default_sentinel_t) const { return D4EOF(cursor_); }

    private:
        const FilterCursor& cursor_;
    };
    Walk begin() const;
    std::default_sentinel_t end() const { return {}; }

private:
    std::shared_ptr<OwnedTable> owner_;
    std::optional<KeepTablePosition> borrowed_;
};

/// What `load` makes of every record of a view. Nothing when the table cannot be read to its end.
template <typename Load, typename Record = std::invoke_result_t<const Load&, const TableHandle&>>
std::optional<std::vector<Record>> ReadRecords(const FilterCursor& view, const Load& load) {
    std::vector<Record> records;
    EngineResult position = X4TOP(view);
    for (; position == R4SUCCESS; position = X4SKIP(view))
        records.push_back(load(view));
    return position == R4EOF ? std::optional(std::move(records)) : std::nullopt;
}

/// Whether any view has the table open.
bool IsTableOpen(const SharedTable& table);

} // namespace kv
