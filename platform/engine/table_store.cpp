#include "platform/engine/table_store.h"

#include "platform/engine/file_switch.h"
#include "platform/engine/group_file.h"
#include "platform/system/charset.h"
#include "platform/system/drives.h"
#include "platform/system/files.h"

#include <algorithm>
#include <random>
#include <utility>

namespace kv::engine {
namespace {

constexpr std::size_t WriteBehindBytes = 256 * 1024;

std::string NameOf(const HostPath& path) {
    return UpperCase(FromUtf8(path.stem().string()).value_or(""));
}

HostPath Sibling(const HostPath& dataFile, std::string_view name, std::string_view extension) {
    const std::string fileName = std::string(name).append(extension);
    if (!IsValidFileName(fileName))
        throw FileError(dataFile, "cannot have a file named " + fileName);
    return FindInHostDirectory(dataFile.parent_path(), fileName);
}

std::uint32_t NewTableTie() {
    std::random_device random;
    std::uint32_t tie = 0;
    while (tie == 0)
        tie = random();
    return tie;
}

/// Deleted records keep their keys, as in other programs' indexes, but a unique key goes to a live record.
std::vector<IndexEntry> EntriesOf(const KeyExpression& expression, bool unique, const DataFile& data,
                                  int recordCount) {
    std::vector<IndexEntry> entries;
    std::vector<IndexEntry> deleted;
    entries.reserve(recordCount);
    data.forEach(recordCount, [&](RecordNumber number, std::string_view record) {
        (IsLive(record) ? entries : deleted).push_back({expression.keyOf(record), number});
    });
    if (unique) {
        std::vector<std::string> liveKeys;
        liveKeys.reserve(entries.size());
        for (const IndexEntry& entry : entries)
            liveKeys.push_back(entry.key);
        std::sort(liveKeys.begin(), liveKeys.end());
        std::erase_if(deleted, [&](const IndexEntry& entry) {
            return std::binary_search(liveKeys.begin(), liveKeys.end(), entry.key);
        });
    }
    entries.insert(entries.end(), std::make_move_iterator(deleted.begin()),
                   std::make_move_iterator(deleted.end()));
    return entries;
}

void BuildIndex(HostFile file, const KeyExpression& expression, bool unique, const DataFile& data,
                int recordCount, const Tie& tie) {
    IndexFile::build(std::move(file), expression, unique, EntriesOf(expression, unique, data, recordCount),
                     tie);
}

/// The index of the tag, as it lies, when it can be built anew in its own file.
std::optional<IndexFile> RenewableIndex(const HostPath& path, const TagInfo& tag, const Layout& layout) {
    try {
        if (HostFileExists(path)) {
            IndexFile index(HostFile(path, HostFile::Mode::Update), layout);
            if (index.isUnique() == tag.unique &&
                EqualsNoCase(index.expression().text(), KeyExpression(tag.expression, layout, path).text()))
                return index;
        }
    } catch (const FileError&) {
        // A damaged index is replaced.
    }
    return std::nullopt;
}

/// Indexes that can be are built anew in their own files, so that whoever has them open sees the new ones;
/// the rest are drafted.
void RenewGroup(FileSwitch& files, const HostPath& path, const std::string& group,
                std::span<const TagInfo> tags, const DataFile& data, int recordCount, const Tie& tie,
                bool inPlace) {
    std::vector<std::string> names;
    for (const TagInfo& tag : tags) {
        const HostPath index = Sibling(path, names.emplace_back(UpperCase(tag.name)), ".DXT");
        if (std::optional<IndexFile> renewable =
                inPlace ? RenewableIndex(index, tag, data.layout()) : std::nullopt) {
            renewable->renew(EntriesOf(renewable->expression(), tag.unique, data, recordCount), tie);
            renewable->endChange();
        } else
            BuildIndex(files.draft(index), KeyExpression(tag.expression, data.layout(), index), tag.unique,
                       data, recordCount, tie);
    }
    WriteGroupFile(files.draft(Sibling(path, group, ".CGP")), names);
}

void DraftGroup(FileSwitch& files, const HostPath& path, const std::string& group,
                std::span<const TagInfo> tags, const DataFile& data, int recordCount, const Tie& tie) {
    RenewGroup(files, path, group, tags, data, recordCount, tie, false);
}

HostFile::Lock LockFor(TableStore::Use use) {
    return use == TableStore::Use::Alone ? HostFile::Lock::Exclusive : HostFile::Lock::Shared;
}

/// Programs of the format show their use of a file in one of two ways, and Korvane in both.
bool TryUseFile(HostFile& file, HostFile::Lock lock) {
    return file.tryLock(lock, common_lock::InUse, 1) && file.tryLockWhole(lock);
}

void LeaveFile(HostFile& file) {
    file.unlock(common_lock::InUse, 1);
    file.unlockWhole();
}

/// Makes the handles that have an old data file open look for its successor. Its bytes need not be sound.
HostFile Retire(const HostPath& path) {
    while (HostFileExists(path)) {
        HostFile file(path, HostFile::Mode::Update);
        file.waitForLock(HostFile::Lock::Exclusive, common_lock::Header, 1);
        if (FileSwitch::settle(file)) {
            DataFile::raiseGeneration(file);
            return file;
        }
    }
    return {};
}

} // namespace

// ---- Opening, and catching up with other handles

TableStore::Exclusive::Exclusive(TableStore& store) : store_(store) {
    store.unfinished_.reset(); // What a failed moment left unwritten is read again from the disk.
    for (;;) {
        // Other programs take the header's lock and then an index's, never the other way round.
        store.lockFile().waitForLock(HostFile::Lock::Exclusive, common_lock::Header, 1);
        try {
            const Status status = store.data_.readStatus();
            if (store.caughtUp_ && status == store.status_)
                return;
            store.caughtUp_ = false;
            if (store.isScratch_) // Its path leads to the table that it is a copy of.
                throw FileError(store.path_, "cannot be rewritten after a failed write");
            if (FileSwitch::settle(store.lockFile())) {
                store.catchUp(status);
                return;
            }
            store.openData();
        } catch (const FileError&) {
            release();
            throw;
        }
    }
}

TableStore::Exclusive::~Exclusive() {
    release();
}

void TableStore::Exclusive::release() noexcept {
    for (Tag& tag : store_.tags_)
        tag.index.endChange();
    store_.lockFile().unlock(common_lock::Header, 1);
}

TableStore::TableStore(const HostPath& path, bool withIndexes) : path_(path), name_(NameOf(path)) {
    if (!HostFileExists(path))
        FileSwitch::finish(path);
    openData();
    const Exclusive exclusive(*this);
    if (withIndexes)
        loadGroup(name());
}

TableStore::TableStore(HostPath path, DataFile data, MemoFile memo)
    : path_(std::move(path)), name_(NameOf(path_)), data_(std::move(data)), memo_(std::move(memo)),
      caughtUp_(true), isScratch_(true) {}

void TableStore::create(const HostPath& path, const Layout& layout, std::span<const TagInfo> tags) {
    const HostFile old = Retire(path);
    FileSwitch files(path);
    DataFile data = DataFile::create(files.draft(path), layout);
    if (layout.hasMemo())
        MemoFile::create(files.draft(Sibling(path, NameOf(path), ".DBT")));
    if (!tags.empty()) {
        const Tie tie{NewTableTie()};
        data.writeStatus({.tie = tie});
        DraftGroup(files, path, NameOf(path), tags, data, 0, tie);
    } else if (EqualsNoCase(path.extension().string(), ".DFT"))
        data.writeStatus({.indexesStale = HostFileExists(Sibling(path, NameOf(path), ".CGP"))});
    files.commit();
}

TableStore TableStore::scratchCopy() {
    const Exclusive exclusive(*this);
    FileSwitch neverCommitted(path_);
    return TableStore(path_, DataFile::create(neverCommitted.draft(path_), layout()),
                      layout().hasMemo() ? MemoFile::create(neverCommitted.draft(memo_.file().path()))
                                         : MemoFile());
}

HostPath TableStore::sibling(std::string_view name, std::string_view extension) const {
    return Sibling(path_, name, extension);
}

void TableStore::addFilesTo(std::set<std::string>& paths) const {
    paths.insert(path_.native());
    if (memo_.file().isOpen())
        paths.insert(memo_.file().path().native());
    for (const Tag& tag : tags_)
        paths.insert(tag.index.file().path().native());
}

void TableStore::openData() {
    DataFile data(HostFile(path_, HostFile::Mode::Update));
    if (incarnation_ > 0 && data.layout().fields() != layout().fields())
        throw FileError(path_, "has been replaced by a different table");
    data_ = std::move(data);
    use_ = Use::None; // Its locks went with the old file.
    if (++incarnation_ > 1)
        renewed_.insert(path_.native());
}

bool TableStore::isCurrent(const IndexFile* index) const {
    return caughtUp_ && data_.readStatus() == status_ && (index == nullptr || index->isFresh());
}

// ---- Use, as other programs see it

bool TableStore::tryUse(Use use) {
    if (use == use_)
        return true;
    HostFile& data = data_.file();
    std::vector<HostFile*> files = {&data};
    if (memo_.file().isOpen())
        files.push_back(&memo_.file());
    for (Tag& tag : tags_)
        files.push_back(&tag.index.file());
    if (use_ != Use::None) {
        data.unlock(lock::Users, 1);
        for (HostFile* file : files)
            LeaveFile(*file);
        use_ = Use::None;
    }
    if (use == Use::None)
        return true;
    if (!data.tryLock(LockFor(use), lock::Users, 1))
        return false;
    for (std::size_t taken = 0; taken < files.size(); ++taken) {
        if (!TryUseFile(*files[taken], LockFor(use))) {
            for (++taken; taken > 0;)
                LeaveFile(*files[--taken]);
            data.unlock(lock::Users, 1);
            return false;
        }
    }
    use_ = use;
    return true;
}

bool TableStore::isUsedByOthers() {
    HostFile& data = data_.file();
    return data.isLockedByOthers(lock::Users, 1) || data.isLockedByOthers(common_lock::InUse, 1) ||
           data.isWholeLockedByOthers();
}

void TableStore::useFile(HostFile& file, Use use) {
    // A file opened again while the table is used: nobody else can have it alone meanwhile.
    if (use != Use::None)
        TryUseFile(file, LockFor(use));
}

void TableStore::catchUp(const Status& status) {
    data_.verify(status);
    status_ = status;
    if (layout().hasMemo() && (!memo_.file().isOpen() || memo_.file().wasReplaced())) {
        const bool replaced = memo_.file().isOpen();
        memo_ = MemoFile(HostFile(sibling(name(), ".DBT"), HostFile::Mode::Update));
        useFile(memo_.file(), use_);
        if (replaced)
            renewed_.insert(memo_.file().path().native());
    }
    hasOwnGroup_ = maintainsOwnGroup() || (EqualsNoCase(path_.extension().string(), ".DFT") &&
                                           HostFileExists(sibling(name(), ".CGP")));
    reopenIndexes();
    if (status_.indexesStale && maintainsOwnGroup())
        rebuildIndexes();
    checkTies();
    caughtUp_ = true;
}

Tie TableStore::renewedTie() const {
    return status_.tie.table != 0 ? status_.tie.next() : Tie{NewTableTie()};
}

void TableStore::checkTies() const {
    if (status_.indexesStale)
        return;
    for (const Tag& tag : tags_) {
        if (tag.group == name_ && !status_.tie.admits(tag.index.tie()))
            throw FileDamage(tag.index.file().path(),
                             "does not describe " + FromUtf8(path_.filename().string()).value_or(name_) +
                                 "; Reorganize rebuilds it");
    }
}

void TableStore::commit(FileSwitch& files) {
    files.commit();
    for (const HostPath& target : files.targets())
        renewed_.insert(target.native());
}

void TableStore::publish(bool indexesStale) {
    publish(indexesStale, status_.tie);
}

void TableStore::publish(bool indexesStale, const Tie& tie, int added) {
    const Status next{status_.recordCount + added, status_.generation + 1, indexesStale, tie};
    data_.writeStatus(next);
    status_ = next;
}

// ---- Records

std::string TableStore::readMemo(std::string_view pointer) const {
    std::optional<std::string> text = memo_.read(pointer);
    if (!text)
        throw FileDamage(path_, "is damaged: a record points to no note");
    return std::move(*text);
}

void TableStore::appendRecords(const Exclusive&, const std::vector<std::string>& records) {
    if (!tags_.empty())
        throw FileError(path_, "cannot take rows at once, since it has an index");
    // Added deleted, counted, and then made live in one write, they arrive together or not at all.
    const int size = layout().recordSize();
    std::string added;
    for (const std::string& record : records)
        added += record;
    for (std::size_t at = 0; at < added.size(); at += size)
        added[at] = DeletedMark;
    caughtUp_ = false;
    const RecordNumber first = status_.recordCount + 1;
    data_.extend(status_.recordCount, added);
    Status grown = status_;
    grown.recordCount += static_cast<int>(records.size());
    data_.writeStatus(grown);
    status_ = grown;
    for (std::size_t at = 0; at < added.size(); at += size)
        added[at] = LiveMark;
    data_.write(first, added);
    caughtUp_ = true;
}

void TableStore::write(const Exclusive& exclusive, RecordNumber number, std::string_view stored,
                       std::string& record, const MemoTexts& memos, bool oneOfSeveral) {
    // All that needs room on the disk comes first, while a failure still changes nothing.
    caughtUp_ = false;
    const bool appended = stored.empty();
    bool keysChange = false;
    for (Tag& tag : tags_)
        keysChange |= updateIndex(tag, number, stored, record);
    for (const auto& [offset, text] : memos) {
        const std::string pointer = memo_.append(text);
        record.replace(offset, pointer.size(), pointer);
    }
    const bool neglectsGroup = neglectsOwnGroup();
    // The indexes go ahead of the data file, which catches up once they are written. Once for each opening
    // is enough to set them apart from any copy made before.
    const bool tied = keysChange && !neglectsGroup && status_.tie.table != 0 && !tieAdvanced_;
    const Tie tie = tied ? status_.tie.next() : status_.tie;
    for (Tag& tag : tags_) {
        if (tied && tag.group == name_) {
            tag.index.beginChange();
            tag.index.setTie(tie);
        }
        tag.index.writeNewPages();
    }

    // Set once in a moment, the stale flag covers all of its writes.
    const bool markedStale = unfinished_ && status_.indexesStale;
    if (appended) {
        // Beyond the count the record is nobody's, and whoever finds it there cuts it off. Counted, it stays
        // deleted until it is written once more, which commits it.
        std::string deleted = record;
        deleted[0] = DeletedMark;
        data_.extend(status_.recordCount, std::move(deleted));
        publish(keysChange || neglectsGroup || markedStale, status_.tie, 1);
    } else if ((keysChange || neglectsGroup) && !markedStale)
        publish(true);
    data_.write(number, record);
    UnfinishedWrites& left = unfinished_ ? *unfinished_ : unfinished_.emplace();
    left.keysChanged |= keysChange;
    if (tied) {
        left.tied = true;
        left.tie = tie;
    }
    if (!oneOfSeveral)
        finishWrites(exclusive);
}

void TableStore::finishWrites(const Exclusive&) {
    if (!unfinished_)
        return;
    const UnfinishedWrites left = *std::exchange(unfinished_, std::nullopt);
    try {
        for (Tag& tag : tags_)
            tag.index.writeChangedPages();
        if (left.keysChanged && !neglectsOwnGroup())
            publish(false, left.tied ? left.tie : status_.tie);
        tieAdvanced_ |= left.tied;
        caughtUp_ = true;
    } catch (const FileError&) {
        // The records are stored, and a caller told otherwise would store them twice. The indexes are marked
        // as stale, so the table's next use rebuilds them, or reports why it cannot.
        if (!maintainsOwnGroup())
            throw;
    }
}

bool TableStore::updateIndex(Tag& tag, RecordNumber number, std::string_view stored,
                             std::string_view record) {
    IndexFile& index = tag.index;
    const IndexEntry now{index.expression().keyOf(record), number};
    if (stored.empty()) {
        index.beginChange();
        noteKey(tag, number, std::nullopt, now.key);
        return listRecord(index, now, IsLive(record));
    }
    const IndexEntry before{index.expression().keyOf(stored), number};
    // Deleted records keep their keys, as other programs expect, so only a unique index may change when one
    // is deleted. Those that earlier versions appended and never wrote have none, and get them now. Only an
    // index that may change is locked, and its cache made sure of.
    if (before == now) {
        if (IsLive(stored) == IsLive(record) || (!IsLive(record) && !index.isUnique()))
            return false;
        index.beginChange();
        if (IsLive(record))
            return !index.contains(now) && listRecord(index, now, true);
        return index.contains(before) && handOver(tag, before, true);
    }
    index.beginChange();
    const bool wasListed = index.remove(before);
    if (!wasListed && IsLive(stored)) {
        // Only a unique index may leave out a live record, and only behind another with its key.
        if (!index.isUnique() || !index.first(before.key))
            index.damaged();
    }
    // The holders of a key may be learnt now, from the disk, which still has the record as it was stored.
    if (wasListed && index.isUnique())
        handOver(tag, before, false);
    noteKey(tag, number, before.key, now.key);
    listRecord(index, now, IsLive(record));
    return true;
}

/// In a unique index a live record takes the key from a deleted one, and any other waits behind it.
bool TableStore::listRecord(IndexFile& index, const IndexEntry& entry, bool live) {
    if (const std::optional<IndexEntry> holder = index.isUnique() ? index.first(entry.key) : std::nullopt) {
        if (holder->record == entry.record || !live)
            return false;
        if (holder->record > status_.recordCount)
            index.damaged();
        std::string record;
        read(holder->record, record);
        if (IsLive(record))
            return false;
        index.remove(*holder);
    }
    index.insert(entry);
    return true;
}

/// The next record with the key takes it over from one that leaves, a live one before a deleted one.
bool TableStore::handOver(Tag& tag, const IndexEntry& leaving, bool staysListed) {
    IndexFile& index = tag.index;
    std::optional<RecordNumber> live;
    std::optional<RecordNumber> deleted;
    const KeyHolders& holders = holdersOf(tag);
    if (const auto same = holders.records.find(leaving.key); same != holders.records.end()) {
        std::string candidate;
        for (const RecordNumber other : same->second) {
            if (other == leaving.record || other > status_.recordCount)
                continue;
            // Whatever another program has done to the record since, its stored fields tell.
            read(other, candidate);
            std::optional<RecordNumber>& best = IsLive(candidate) ? live : deleted;
            if ((!best || other < *best) && index.expression().hasKey(candidate, leaving.key))
                best = other;
        }
    }
    const std::optional<RecordNumber> heir = live ? live : staysListed ? std::nullopt : deleted;
    if (!heir)
        return false;
    if (staysListed)
        index.remove(leaving);
    index.insert({leaving.key, *heir});
    return true;
}

/// Learnt in one reading of the table, and kept while the index is not read again: any program that
/// gives a record another key changes the index too.
TableStore::KeyHolders& TableStore::holdersOf(Tag& tag) {
    KeyHolders& holders = tag.holders;
    if (!holders.known || holders.reloadCount != tag.index.reloadCount()) {
        holders.records.clear();
        data_.forEach(status_.recordCount, [&](RecordNumber number, std::string_view record) {
            holders.records[tag.index.expression().keyOf(record)].push_back(number);
        });
        holders.reloadCount = tag.index.reloadCount();
        holders.known = true;
    }
    return holders;
}

void TableStore::noteKey(Tag& tag, RecordNumber number, std::optional<std::string_view> before,
                         const std::string& now) {
    KeyHolders& holders = tag.holders;
    if (!tag.index.isUnique() || !holders.known || holders.reloadCount != tag.index.reloadCount())
        return;
    if (before) {
        if (const auto old = holders.records.find(std::string(*before)); old != holders.records.end())
            std::erase(old->second, number);
    }
    holders.records[now].push_back(number);
}

// ---- Indexes

IndexFile* TableStore::index(std::string_view tagName) {
    const auto tag =
        std::find_if(tags_.begin(), tags_.end(), [&](const Tag& each) { return each.name == tagName; });
    return tag != tags_.end() ? &tag->index : nullptr;
}

bool TableStore::maintainsOwnGroup() const {
    return std::any_of(tags_.begin(), tags_.end(), [&](const Tag& tag) { return tag.group == name_; });
}

void TableStore::createGroup(const std::string& group, std::span<const TagInfo> tags) {
    closeGroup(group);
    try {
        const Exclusive exclusive(*this);
        caughtUp_ = false;
        const bool ownGroup = group == name();
        const Tie tie = ownGroup ? renewedTie() : Tie{};
        FileSwitch files(path_);
        // Each index built anew in its own file takes the old one's place in one write, and describes the
        // same records, so a kill or a full disk between them leaves a sound group.
        publish(status_.indexesStale);
        RenewGroup(files, path_, group, tags, data_, status_.recordCount, tie, ownGroup && isUsedByOthers());
        commit(files);
        if (ownGroup)
            publish(false, tie);
        loadGroup(group);
        for (const Tag& tag : tags_) {
            if (tag.group == group)
                renewed_.insert(tag.index.file().path().native());
        }
        caughtUp_ = true;
    } catch (const FileError&) {
        // The group goes on as the disk still has it, if it has it at all.
        try {
            openGroup(group);
        } catch (const FileError&) {
            closeGroup(group);
        }
        throw;
    }
}

void TableStore::openGroup(const std::string& group) {
    closeGroup(group);
    const Exclusive exclusive(*this);
    loadGroup(group);
}

void TableStore::closeGroup(const std::string& group) {
    std::erase_if(tags_, [&](const Tag& tag) { return tag.group == group; });
}

void TableStore::loadGroup(const std::string& group) {
    // The table's own group is the catalogue's, which Reorganize rebuilds.
    const auto present = [&](const HostPath& file) {
        if (group == name() && !HostFileExists(file))
            throw FileDamage(file, "is missing; Reorganize rebuilds it");
        return file;
    };
    try {
        bool usable = !(status_.indexesStale && group == name());
        for (const std::string& tagName : ReadGroupFile(present(sibling(group, ".CGP")))) {
            tags_.push_back(
                {tagName,
                 group,
                 IndexFile(HostFile(present(sibling(tagName, ".DXT")), HostFile::Mode::Update), layout()),
                 {}});
            useFile(tags_.back().index.file(), use_);
        }
        hasOwnGroup_ |= group == name();
        if (!usable)
            rebuildIndexes();
        checkTies();
    } catch (const FileError&) {
        closeGroup(group);
        throw;
    }
}

void TableStore::reopenIndexes() {
    for (Tag& tag : tags_) {
        if (tag.index.file().wasReplaced()) {
            tag.index = IndexFile(HostFile(tag.index.file().path(), HostFile::Mode::Update), layout());
            useFile(tag.index.file(), use_);
            renewed_.insert(tag.index.file().path().native());
        } else
            tag.index.reload();
    }
}

void TableStore::draftIndexes(FileSwitch& files, const DataFile& data, int recordCount,
                              const Tie& tie) const {
    for (const Tag& tag : tags_)
        BuildIndex(files.draft(tag.index.file().path()), tag.index.expression(), tag.index.isUnique(), data,
                   recordCount, tag.group == name_ ? tie : Tie{});
}

void TableStore::rebuildIndexes() {
    caughtUp_ = false;
    const Tie tie = maintainsOwnGroup() ? renewedTie() : status_.tie;
    publish(status_.indexesStale);
    if (isUsedByOthers()) {
        // In their own files, which others may have open; the stale flag stays set until all are done.
        for (Tag& tag : tags_) {
            IndexFile& index = tag.index;
            index.renew(EntriesOf(index.expression(), index.isUnique(), data_, status_.recordCount),
                        tag.group == name_ ? tie : Tie{});
            renewed_.insert(index.file().path().native());
        }
    } else {
        FileSwitch files(path_);
        draftIndexes(files, data_, status_.recordCount, tie);
        commit(files);
        reopenIndexes();
    }
    publish(status_.indexesStale && !maintainsOwnGroup(), tie);
    caughtUp_ = true;
}

// ---- Rewriting

void TableStore::rewrite(FileSwitch& files,
                         const std::function<void(const std::function<void(std::string_view)>&)>& produce) {
    DataFile data = DataFile::create(files.draft(path_), layout());
    int recordCount = 0;
    std::string pending;
    const auto writePending = [&] {
        const int count = static_cast<int>(pending.size()) / layout().recordSize();
        data.extend(recordCount, std::exchange(pending, {}));
        recordCount += count;
    };
    produce([&](std::string_view record) {
        pending += record;
        if (pending.size() >= WriteBehindBytes)
            writePending();
    });
    writePending();
    const Tie tie = maintainsOwnGroup() ? renewedTie() : status_.tie;
    data.writeStatus({recordCount, status_.generation, neglectsOwnGroup(), tie});
    draftIndexes(files, data, recordCount, tie);

    caughtUp_ = false;
    publish(status_.indexesStale);
    commit(files);
}

void TableStore::removeRecords(const std::function<bool(RecordNumber, std::string_view)>& goes) {
    const Exclusive exclusive(*this);
    bool anyGoes = false;
    data_.forEach(status_.recordCount,
                  [&](RecordNumber number, std::string_view record) { anyGoes |= goes(number, record); });
    if (!anyGoes)
        return;
    FileSwitch files(path_);
    rewrite(files, [&](const auto& keep) {
        data_.forEach(status_.recordCount, [&](RecordNumber number, std::string_view record) {
            if (!goes(number, record))
                keep(record);
        });
    });
}

void TableStore::copyRecordsFrom(const TableStore& source) {
    const Exclusive exclusive(*this);
    FileSwitch files(path_);
    MemoFile memo = layout().hasMemo() ? MemoFile::create(files.draft(memo_.file().path())) : MemoFile();
    rewrite(files, [&](const auto& keep) {
        source.data_.forEach(source.recordCount(), [&](RecordNumber, std::string_view stored) {
            std::string record(stored);
            for (const Field& field : layout().fields()) {
                if (field.type == 'M')
                    record.replace(field.offset, field.length,
                                   memo.append(IsLive(stored) ? source.readMemo(field.in(stored)) : ""));
            }
            keep(record);
        });
    });
}

} // namespace kv::engine
