/*
 * Moves a table from record to record while other programs may lock, change or replace the same
 * files. top(), bottom(), skip() and seek() walk through advance(), which asks neighbour() for the
 * next candidate and the caller's filter for its consent; go() names its record directly. Both
 * rely on arrive(), which repeats attempt() until the record is locked and read or is known not to
 * exist, and waits in between. After a wait the files may have been switched, which
 * noticeNewFiles() tells by the incarnation number, and the table then stands on no record.
 */
#include "platform/engine/table.h"

#include "platform/engine/hooks.h"

#include <climits>
#include <utility>

namespace kv::engine {
namespace {

// Works for both orders: no key sorts before the empty one, and in record order the step forward
// from 0 is record 1.
IndexEntry Beginning() {
    return {"", 0};
}

// The counterpart for walking backward. In record order neighbour() cuts the number down to the
// record count, so the first step lands on the last record.
IndexEntry End() {
    return {std::string(256, '\xFF'), INT_MAX};
}

} // namespace

void NoteDamage(EngineSettings& settings, const HostPath& dataFile, const FileDamage& damage) {
    settings.damagedFiles[dataFile.native()].insert_or_assign(damage.path().native(), damage.problem());
}

// The table's entry goes with its last damaged file, or at once when no files are named.
void ForgetDamage(EngineSettings& settings, const HostPath& dataFile, const std::set<std::string>& files) {
    const auto table = settings.damagedFiles.find(dataFile.native());
    if (table == settings.damagedFiles.end())
        return;
    for (const std::string& file : files)
        table->second.erase(file);
    if (files.empty() || table->second.empty())
        settings.damagedFiles.erase(table);
}

Table::Table(EngineSettings& settings, TableStore store)
    : settings_(settings), store_(std::move(store)), tag_(store_->firstTagName()),
      incarnation_(store_->incarnation()) {
    leave();
}

// Code run during a wait may have closed the table, so a move that goes on afterwards ends here
// with GaveUp instead of using a store that is gone.
TableStore& Table::store() {
    if (!store_)
        throw GaveUp();
    return *store_;
}

void Table::close() noexcept {
    leave();
    store_.reset();
}

// A record being appended is counted although it is not on the disk: five stored records and a new
// one give 6.
int Table::recordCount() {
    if (!store().isCurrent(nullptr)) {
        const TableStore::Exclusive catchUp(store());
        noticeNewFiles();
    }
    return store().recordCount() + (appending_ ? 1 : 0);
}

// ---- Damage

void Table::noteDamage(const FileDamage& damage) {
    if (store_)
        NoteDamage(settings_, store_->path(), damage);
}

void Table::refuseIfDamaged() const {
    if (!store_)
        return;
    const auto table = settings_.damagedFiles.find(store_->path().native());
    if (table != settings_.damagedFiles.end() && !table->second.empty()) {
        const auto& [file, problem] = *table->second.begin();
        throw FileDamage(file, problem);
    }
}

// ---- Locks

void Table::noticeNewFiles() noexcept {
    // The exchange remembers the new number while the old one is compared. After a switch the use
    // taken on the former files no longer counts, and the current record and its changes are
    // dropped.
    if (store_ && std::exchange(incarnation_, store_->incarnation()) != store_->incarnation()) {
        usesTable_ = false;
        leave();
    }
}

bool Table::tryUse() {
    usesTable_ = usesTable_ || store().tryUse(TableStore::Use::Shared);
    return usesTable_;
}

// At most one record is locked at a time. The former lock is given up before the new one is tried,
// so a failure leaves none.
bool Table::tryLockRecord(RecordNumber number) {
    if (number == lockedRecord_)
        return true;
    unlockRecord();
    if (store().lockFile().tryLock(HostFile::Lock::Exclusive, common_lock::Header + number, 1))
        lockedRecord_ = number;
    return lockedRecord_ == number;
}

void Table::unlockRecord() noexcept {
    if (store_ && lockedRecord_ != 0)
        store_->lockFile().unlock(common_lock::Header + lockedRecord_, 1);
    lockedRecord_ = 0;
}

void Table::releaseRecord() noexcept {
    if (!isChanged())
        unlockRecord();
}

void Table::unlock() {
    // Must come before leave(), which would drop the changes unwritten.
    flush();
    leave();
    store().tryUse(TableStore::Use::None);
    usesTable_ = false;
}

void Table::wait() {
    if (!WaitForLock(settings_, store().name())) {
        leave();
        throw GaveUp();
    }
}

void Table::whenAlone(const std::function<void()>& action) {
    for (;; wait()) {
        unlock();
        // Ends with each pass of the loop, so neither the wait nor the action runs while it is
        // held.
        const TableStore::Exclusive catchUp(store());
        noticeNewFiles();
        if (store().tryUse(TableStore::Use::Alone))
            break;
    }
    // Keeps tryUse() from asking for shared use during the action, in place of the sole use just
    // obtained.
    usesTable_ = true;
    try {
        action();
    } catch (...) {
        // With the changes gone, the flush in unlock() has nothing to write and cannot replace the
        // exception being passed on.
        discard();
        unlock();
        throw;
    }
    unlock();
    recordCount();
}

// ---- Moving

void Table::leave() noexcept {
    unlockRecord();
    current_ = 0;
    beforeFirst_ = false;
    // Set before discard(), which copies it into record_, so that both hold a blank record.
    stored_ = store_ ? store_->layout().blankRecord() : "";
    discard();
}

template <typename Locate>
Table::Attempt Table::attempt(const Locate& locate, const std::string& tag) {
    noticeNewFiles();
    IndexFile* index = store().index(tag);
    // Nothing that runs from here on may wait, so no other move of this table can use the target meanwhile.
    Place& target = target_;
    bool found = false;
    try {
        found = locate(index, target);
    } catch (const FileError&) {
        // Pages changed by another program during the search can look broken. The error is real
        // only if the store is still current; otherwise the search is repeated on fresh data.
        if (store().isCurrent(index))
            throw;
        return Attempt::Outdated;
    }
    const bool locked = found && tryUse() && tryLockRecord(target.record);
    // Checked after locking, since the record or index may have changed between the search and the
    // lock. It also comes before Nowhere is answered, so that an outdated index cannot hide a
    // record.
    if (!store().isCurrent(index))
        return Attempt::Outdated;
    if (!found)
        return Attempt::Nowhere;
    if (!locked)
        return Attempt::Locked;

    // An entry that points past the last record, or whose key the record does not have, cannot
    // come from a sound and current index.
    if (index != nullptr && target.record > store().recordCount())
        index->damaged();
    store().read(target.record, stored_);
    if (index != nullptr && !index->expression().hasKey(stored_, target.key))
        index->damaged();
    standOn(target.record);
    if (index != nullptr)
        noteArrivalKey(*index, target.key);
    return Attempt::Arrived;
}

void Table::standOn(RecordNumber number) {
    record_ = stored_;
    setArrival(stored_);
    current_ = number;
    beforeFirst_ = false;
}

void Table::noteArrivalKey(const IndexFile& index, const std::string& key) {
    arrivalKey_ = key;
    arrivalKeyIndex_ = &index;
    arrivalKeyReading_ = index.reloadCount();
}

// Clearing the index pointer makes placeInto() work the key out again for the new record.
void Table::setArrival(const std::string& record) {
    arrival_ = record;
    arrivalKeyIndex_ = nullptr;
}

template <typename Locate>
bool Table::arrive(const Locate& locate, const std::string& tag) {
    for (;; wait()) {
        // Repeated on each pass, because code that ran during the wait may have left changes of
        // its own.
        flush();
        Attempt result = attempt(locate, tag);
        if (result == Attempt::Outdated) {
            // Caught up with the records, and with the index, which another program may have changed alone.
            const TableStore::Exclusive exclusive(store());
            if (IndexFile* index = store().index(tag); index != nullptr && !index->isFresh())
                index->reload();
            result = attempt(locate, tag);
        }
        if (result == Attempt::Arrived || result == Attempt::Nowhere)
            return result == Attempt::Arrived;
    }
}

Table::Place Table::place() {
    Place here;
    placeInto(here);
    return here;
}

void Table::placeInto(Place& here) {
    const IndexFile* index = store().index(tag_);
    if (index == nullptr) {
        here = {"", current_};
        return;
    }
    // The key comes from the record as it was on arrival, not as changed. If "Adams" is renamed
    // "Young", the walk goes on after "Adams" and does not jump ahead.
    if (index != arrivalKeyIndex_ || index->reloadCount() != arrivalKeyReading_)
        noteArrivalKey(*index, index->expression().keyOf(arrival_));
    here.key = arrivalKey_;
    here.record = current_;
}

bool Table::neighbour(IndexFile* index, const Place& from, Way way, Place& next) {
    if (index != nullptr) {
        bool found = way == Way::Forward ? index->after(from, next) : index->before(from, next);
        // Deleted records keep their keys, and are passed over by their marks alone. Pages that another
        // handle has changed meanwhile are left for the caller to notice, and to read again.
        while (found && next.record <= store().recordCount() && store().isDeleted(next.record) &&
               store().isCurrent(index))
            found = way == Way::Forward ? index->after(next, next) : index->before(next, next);
        return found;
    }
    const int count = store().recordCount();
    // With five records, a step back from End() gives 5, and one from record 1 gives 0, which is
    // no place.
    const RecordNumber record = way == Way::Forward ? from.record + 1 : std::min(from.record - 1, count);
    next.key.clear();
    next.record = record;
    return record >= 1 && record <= count;
}

// When this answers false, the last record refused may still be current, so the callers leave it
// or go back to where they began.
bool Table::advance(Place from, Way way, const Accept& accept) {
    const std::string tag = tag_;
    while (arrive([&](IndexFile* index, Place& next) { return neighbour(index, from, way, next); }, tag)) {
        // Other programs leave deleted records in their indexes.
        if ((IsLive(record_) || store().index(tag) == nullptr) && accept())
            return true;
        placeInto(from);
    }
    return false;
}

EngineResult Table::go(RecordNumber number) {
    const auto locate = [&](const IndexFile*, Place& place) {
        place.key.clear();
        place.record = number;
        return number >= 1 && number <= store().recordCount();
    };
    if (arrive(locate, ""))
        return R4SUCCESS;
    leave();
    return R4ENTRY;
}

EngineResult Table::top(const Accept& accept) {
    if (advance(Beginning(), Way::Forward, accept))
        return R4SUCCESS;
    leave();
    return R4EOF;
}

EngineResult Table::bottom(const Accept& accept) {
    if (advance(End(), Way::Backward, accept))
        return R4SUCCESS;
    leave();
    return R4EOF;
}

EngineResult Table::skip(int count, const Accept& accept) {
    for (; count > 0 && current_ != 0; --count) {
        if (!advance(place(), Way::Forward, accept))
            leave();
    }
    for (; count < 0; ++count) {
        const RecordNumber origin = current_;
        if (!advance(origin != 0 ? place() : End(), Way::Backward, accept)) {
            // go() clears the flag, so it is set afterwards. Skipping -3 from the second of the
            // records reaches the first, finds nothing before it, and stays there with R4BOF.
            go(origin);
            beforeFirst_ = true;
            return R4BOF;
        }
    }
    return current_ != 0 ? R4SUCCESS : R4EOF;
}

EngineResult Table::seek(std::string key, const Accept& accept) {
    const IndexFile* index = store().index(tag_);
    if (index == nullptr)
        throw FileError(store().path(), "cannot be searched without an index");
    key.resize(std::min<std::size_t>(key.size(), index->expression().size()));
    // Record 0 comes before every real record with the same key, so the first of several equal
    // keys is found. Seeking "Sm" gives R4SUCCESS on "Smith", but R4AFTER if the next accepted key
    // is "Snow".
    if (advance({key, 0}, Way::Forward, accept))
        return place().key.starts_with(key) ? R4SUCCESS : R4AFTER;
    leave();
    return R4EOF;
}

} // namespace kv::engine
