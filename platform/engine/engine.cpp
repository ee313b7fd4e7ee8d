// The calls on whole tables and their indexes.
#include "platform/engine/engine.h"

#include "platform/engine/guard.h"
#include "platform/system/charset.h"
#include "platform/system/drives.h"
#include "platform/system/files.h"

namespace kv {

using namespace engine;

namespace {

// Only a bare name is placed in the settings' directory; one with a path is used as given. The
// extension is added before the name is checked, so the check sees the name that goes to disk.
HostPath DataFilePath(const EngineSettings& settings, std::string_view name) {
    std::string path(name);
    if (FileNameOf(name).find('.') == std::string::npos)
        path += ".DFT";
    if (!IsValidFileName(FileNameOf(path)))
        throw FileError(ToUtf8(FileNameOf(path)), "is not a valid name for a table");
    HostPath host = ToHostPath(path == FileNameOf(path) ? JoinPath(settings.directory, path) : path);
    if (host.empty())
        throw FileError(ToUtf8(UpperCase(FileNameOf(path))), "lies on a drive that does not exist");
    return host;
}

// The common frame of D4OPEN and D4CREATE, which differ only in how `open` gets the store. A
// FileError becomes a report and an empty handle.
OwnedTable Open(EngineSettings& settings, std::string_view name,
                const std::function<TableStore(const HostPath&)>& open) {
    std::string problem;
    try {
        const auto table = std::make_shared<Table>(settings, open(DataFilePath(settings, name)));
        // Closed tables leave only expired entries behind; dropping them here keeps the list from
        // growing with each opening.
        std::erase_if(settings.tables, [](const std::weak_ptr<Table>& known) { return known.expired(); });
        settings.tables.push_back(table);
        table->forgetCuredDamage();
        return OwnedTable(table);
    } catch (const FileError& error) {
        problem = error.what();
    }
    // Reported outside the try block, when the half-opened table is already gone, since the hook
    // may itself open or use tables.
    Report(settings, problem);
    return {};
}

// A copy of the list, whose handles keep the table objects alive: a hook that runs while the
// caller walks it may open tables and so change settings.tables.
std::vector<TableHandle> OpenTables(const EngineSettings& settings) {
    std::vector<TableHandle> tables;
    for (const std::weak_ptr<Table>& known : settings.tables) {
        if (TableHandle table(known.lock()); table)
            tables.push_back(table);
    }
    return tables;
}

IndexHandle AttachGroup(const TableHandle& handle, std::string_view name,
                        const std::function<void(TableStore&, const std::string&)>& attach) {
    return Guarded(handle.table().get(), Purpose::Change, IndexHandle(), [&](Table& table) {
        // A waiting change is written first, so that it is among the records before the group is
        // attached.
        table.flush();
        attach(table.store(), UpperCase(name));
        return IndexHandle{handle.table(), UpperCase(name)};
    });
}

EngineResult Rewrite(const TableHandle& handle, const std::function<bool(TableStore&)>& rewrite) {
    return Change(handle.table().get(), [&](Table& table) {
        // Stays false unless the rewrite ran and answered true, so a rewrite that never got its
        // turn is not taken for a success.
        bool done = false;
        table.whenAlone([&] { done = rewrite(table.store()); });
        return done;
    });
}

} // namespace

TableHandle::operator bool() const {
    // A handle may outlive the closing of its table: the object is then still there, but no longer
    // open.
    return table_ && table_->isOpen();
}

OwnedTable& OwnedTable::operator=(OwnedTable&& other) noexcept {
    // Moving a handle onto itself must not close its table. Otherwise the old table is closed
    // before its pointer is replaced, with its waiting changes written.
    if (this != &other) {
        D4CLOSE(*this);
        table_ = std::move(other.table_);
    }
    return *this;
}

OwnedTable::~OwnedTable() {
    // The answer is lost here; whoever must know whether the last change was written calls D4CLOSE
    // first. After a move the handle is empty and there is nothing to close.
    D4CLOSE(*this);
}

// ---- Opening and closing

void D4INIT(EngineSettings& settings) {
    // Must come before the reset, which wipes the list of tables, the files still to be synced and
    // the hook that shows failures.
    D4CLOSE_ALL(settings);
    settings = {};
}

OwnedTable D4OPEN(EngineSettings& settings, std::string_view name) {
    return Open(settings, name, [&](const HostPath& path) {
        try {
            return TableStore(path, settings.autoOpen);
        } catch (const FileDamage& damage) {
            // Noted under the table's path before the error goes on to Open, which only reports
            // it.
            NoteDamage(settings, path, damage);
            throw;
        }
    });
}

OwnedTable D4CREATE(EngineSettings& settings, std::string_view name, std::span<const FieldInfo> fields,
                    std::span<const TagInfo> tags) {
    return Open(settings, name, [&](const HostPath& path) {
        if (settings.safety && HostFileExists(path))
            throw FileError(path, "exists already");
        // Made before the store is created, so that fields it refuses fail before any file is
        // written.
        const Layout layout(fields, path);
        TableStore::create(path, layout, tags);
        ForgetDamage(settings, path);
        // Here the tags just given decide whether the group is opened, not settings.autoOpen.
        return TableStore(path, !tags.empty());
    });
}

EngineResult D4CLOSE(const TableHandle& table) {
    // The error hook may destroy the caller's handle.
    const TableHandle closing(table.table());
    // A failed flush does not keep the table open. Its hook may have closed the table already,
    // hence the second look at the handle below.
    const EngineResult result = D4FLUSH_ALL(closing);
    if (closing)
        closing.table()->close();
    return result;
}

EngineResult D4CLOSE_ALL(EngineSettings& settings) {
    bool written = true;
    for (const TableHandle& table : OpenTables(settings))
        written &= D4CLOSE(table) == R4SUCCESS;
    // D4SYNC stands first in the condition, so that it runs even when a table failed to write.
    return D4SYNC(settings) == R4SUCCESS && written ? R4SUCCESS : R4ERROR;
}

std::string D4NAME(const TableHandle& table) {
    return table ? table.table()->store().name() : "";
}

// ---- Indexes

IndexHandle I4CREATE(const TableHandle& table, std::string_view name, std::span<const TagInfo> tags) {
    return AttachGroup(table, name,
                       [&](TableStore& store, const std::string& group) { store.createGroup(group, tags); });
}

IndexHandle I4OPEN(const TableHandle& table, std::string_view name) {
    return AttachGroup(table, name, &TableStore::openGroup);
}

EngineResult I4CLOSE(const IndexHandle& index) {
    return Change(index.table.lock().get(), [&](Table& table) {
        // Written while the group is still open, so that its indexes take part in the change. The
        // group is closed even if this fails.
        const bool written = table.flush();
        table.store().closeGroup(index.name);
        // The selected tag may have gone with the group; the table then falls back to record
        // order.
        if (table.store().index(table.selectedTag()) == nullptr)
            table.selectTag("");
        return written;
    });
}

TagHandle D4TAG(const TableHandle& table, std::string_view name) {
    const std::string tag = UpperCase(name);
    return {table && table.table()->store().index(tag) != nullptr ? tag : ""};
}

void D4TAG_SELECT(const TableHandle& table, const TagHandle& tag) {
    // The name is looked up again in this table, so a handle from another table or a closed group
    // selects record order unless the name exists here.
    if (table)
        table.table()->selectTag(D4TAG(table, tag.name).name);
}

TagHandle D4TAG_SELECTED(const TableHandle& table) {
    return {table ? table.table()->selectedTag() : ""};
}

// ---- Rewriting

EngineResult D4PACK(const TableHandle& table) {
    return Rewrite(table, [](TableStore& store) {
        store.removeRecords([](RecordNumber, std::string_view record) { return !IsLive(record); });
        return true;
    });
}

EngineResult D4ZAP(const TableHandle& table, RecordNumber first, RecordNumber last) {
    return Rewrite(table, [&](TableStore& store) {
        table.table()->refuseIfDamaged();
        // Both ends are included: 3 to 5 removes three records, and a first above last removes
        // none.
        store.removeRecords(
            [&](RecordNumber number, std::string_view) { return number >= first && number <= last; });
        return true;
    });
}

EngineResult D4MEMO_COMPRESS(const TableHandle& table) {
    // Without memo fields there is nothing to gain, so the table is not claimed for a rewrite. An
    // empty handle goes on to Rewrite, which fails.
    if (table && !table.table()->store().layout().hasMemo())
        return R4SUCCESS;
    return Rewrite(table, [](TableStore& store) {
        store.copyRecordsFrom(store);
        return true;
    });
}

EngineResult D4REPLACE(const TableHandle& table, const std::function<bool(const TableHandle& work)>& fill) {
    return Rewrite(table, [&](TableStore& store) {
        Table& source = *table.table();
        source.refuseIfDamaged();
        const OwnedTable work(std::make_shared<Table>(source.settings(), store.scratchCopy()));
        // Cleared so that only a problem met while `fill` runs can stop the replacement.
        source.lastProblem.clear();
        // A walk that a damaged record cut short looks complete to the one who walked.
        if (!fill(work) || D4FLUSH_ALL(work) != R4SUCCESS || !work.table()->lastProblem.empty() ||
            !source.lastProblem.empty())
            return false;
        // The source's own waiting change goes out while its old records are still in place.
        source.flush();
        source.store().copyRecordsFrom(work.table()->store());
        return true;
    });
}

// ---- Sharing

bool D4USED_ELSEWHERE(const TableHandle& table) {
    // The count is negative for an empty handle or after a failure, so the store is asked only
    // when there is one.
    return D4RECCOUNT(table) >= 0 && table.table()->store().isUsedByOthers();
}

EngineResult D4UNLOCK(const TableHandle& table) {
    return Change(table.table().get(), [](Table& open) {
        open.unlock();
        return true;
    });
}

void D4RELEASE_RECORDS(EngineSettings& settings) {
    for (const TableHandle& table : OpenTables(settings))
        table.table()->releaseRecord();
}

EngineResult D4SYNC(EngineSettings& settings) {
    std::string problem;
    // The list is emptied before any work, so files noted from now on wait for the next call. One
    // failure does not stop the others; the last is shown.
    for (const std::string& path : std::exchange(settings.unsyncedFiles, {})) {
        try {
            SyncHostPath(path);
        } catch (const FileError& error) {
            problem = error.what();
        }
    }
    if (problem.empty())
        return R4SUCCESS;
    Report(settings, problem);
    return R4ERROR;
}

} // namespace kv
