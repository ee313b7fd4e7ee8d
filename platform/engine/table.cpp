#include "platform/engine/table.h"

#include "platform/system/charset.h"
#include "platform/system/clock.h"

#include <climits>
#include <utility>

namespace kv::engine {
namespace {

constexpr Milliseconds RetryPause(20);

IndexEntry Beginning() {
    return {"", 0};
}

IndexEntry End() {
    return {std::string(256, '\xFF'), INT_MAX};
}

} // namespace

Table::Table(EngineSettings& settings, TableStore store)
    : settings_(settings), store_(std::move(store)), tag_(store_->firstTagName()),
      incarnation_(store_->incarnation()) {
    leave();
}

TableStore& Table::store() {
    if (!store_)
        throw GaveUp();
    return *store_;
}

void Table::close() noexcept {
    leave();
    store_.reset();
}

int Table::recordCount() {
    if (!store().isCurrent()) {
        const TableStore::Exclusive catchUp(store());
        noticeNewFiles();
    }
    return store().recordCount();
}

// ---- Locks

void Table::noticeNewFiles() noexcept {
    if (store_ && std::exchange(incarnation_, store_->incarnation()) != store_->incarnation()) {
        usesTable_ = false;
        leave();
    }
}

bool Table::tryUse() {
    usesTable_ = usesTable_ || store().lockFile().tryLock(HostFile::Lock::Shared, lock::Users, 1);
    return usesTable_;
}

bool Table::tryLockRecord(RecordNumber number) {
    if (number == lockedRecord_)
        return true;
    unlockRecord();
    if (store().lockFile().tryLock(HostFile::Lock::Exclusive, lock::Records + number, 1))
        lockedRecord_ = number;
    return lockedRecord_ == number;
}

void Table::unlockRecord() noexcept {
    if (store_ && lockedRecord_ != 0)
        store_->lockFile().unlock(lock::Records + lockedRecord_, 1);
    lockedRecord_ = 0;
}

void Table::releaseRecord() noexcept {
    if (!isChanged())
        unlockRecord();
}

void Table::unlock() {
    flush();
    leave();
    store().lockFile().unlock(lock::Users, 1);
    usesTable_ = false;
}

void Table::wait() {
    if (!settings_.waitForLock)
        Sleep(RetryPause);
    else if (!settings_.waitForLock())
        throw GaveUp();
}

void Table::whenAlone(const std::function<void()>& action) {
    for (;; wait()) {
        unlock();
        const TableStore::Exclusive catchUp(store());
        noticeNewFiles();
        if (store().lockFile().tryLock(HostFile::Lock::Exclusive, lock::Users, 1))
            break;
    }
    usesTable_ = true;
    try {
        action();
    } catch (...) {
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
    stored_ = store_ ? store_->layout().blankRecord() : "";
    discard();
}

Table::Attempt Table::attempt(const Locate& locate, const std::string& tag) {
    noticeNewFiles();
    std::optional<Place> target;
    try {
        target = locate();
    } catch (const FileError&) {
        if (store().isCurrent())
            throw;
        return Attempt::Outdated;
    }
    const bool locked = target && tryUse() && tryLockRecord(target->record);
    if (!store().isCurrent())
        return Attempt::Outdated;
    if (!target)
        return Attempt::Nowhere;
    if (!locked)
        return Attempt::Locked;

    IndexFile* index = store().index(tag);
    if (index != nullptr && target->record > store().recordCount())
        index->damaged();
    store().read(target->record, stored_);
    if (index != nullptr && index->expression().keyOf(stored_) != target->key)
        index->damaged();
    record_ = arrival_ = stored_;
    current_ = target->record;
    beforeFirst_ = false;
    return Attempt::Arrived;
}

bool Table::arrive(const Locate& locate, const std::string& tag) {
    for (;; wait()) {
        flush();
        Attempt result = attempt(locate, tag);
        if (result == Attempt::Outdated) {
            const TableStore::Exclusive exclusive(store());
            result = attempt(locate, tag);
        }
        if (result == Attempt::Arrived || result == Attempt::Nowhere)
            return result == Attempt::Arrived;
    }
}

Table::Place Table::place() {
    const IndexFile* index = store().index(tag_);
    return {index != nullptr ? index->expression().keyOf(arrival_) : "", current_};
}

std::optional<Table::Place> Table::neighbour(const std::string& tag, const Place& from, Way way) {
    if (IndexFile* index = store().index(tag))
        return way == Way::Forward ? index->after(from) : index->before(from);
    const int count = store().recordCount();
    const RecordNumber next = way == Way::Forward ? from.record + 1 : std::min(from.record - 1, count);
    return next >= 1 && next <= count ? std::optional(Place{"", next}) : std::nullopt;
}

bool Table::advance(Place from, Way way, const Accept& accept) {
    const std::string tag = tag_;
    while (arrive([&] { return neighbour(tag, from, way); }, tag)) {
        if (accept())
            return true;
        from = place();
    }
    return false;
}

EngineResult Table::go(RecordNumber number) {
    const auto locate = [&] {
        return number >= 1 && number <= store().recordCount() ? std::optional(Place{"", number})
                                                              : std::nullopt;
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
    flush();
    for (; count > 0 && current_ != 0; --count) {
        if (!advance(place(), Way::Forward, accept))
            leave();
    }
    for (; count < 0; ++count) {
        const RecordNumber origin = current_;
        if (!advance(origin != 0 ? place() : End(), Way::Backward, accept)) {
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
    if (advance({key, 0}, Way::Forward, accept))
        return place().key.starts_with(key) ? R4SUCCESS : R4AFTER;
    leave();
    return R4EOF;
}

// ---- The current record

const Field& Table::field(int number) {
    const std::vector<Field>& fields = store().layout().fields();
    if (number < 1 || number > static_cast<int>(fields.size()))
        throw FileError(store().path(), Format("has no field %d", number));
    return fields[number - 1];
}

std::string Table::memo(const Field& field) {
    if (field.type != 'M')
        return std::string(field.in(record_));
    const auto changed = memos_.find(field.offset);
    return changed != memos_.end() ? changed->second : store().readMemo(field.in(record_));
}

void Table::append() {
    flush();
    while (!usesTable_) {
        // Once this handle uses the table nobody can rewrite it, but somebody may just have done so.
        if (tryUse())
            recordCount();
        else
            wait();
        flush();
    }
    if (go(store().append()) == R4SUCCESS)
        record_[0] = LiveMark;
}

bool Table::beginChange() {
    if (current_ != 0 && lockedRecord_ != current_) {
        const std::string arrival = arrival_;
        const bool missed = changeMissed_;
        go(current_);
        arrival_ = arrival;
        changeMissed_ = missed;
    }
    changeMissed_ |= current_ == 0;
    return current_ != 0;
}

bool Table::assign(const Field& field, std::string_view text) {
    if (field.type == 'M')
        return assignMemo(field, text);
    const int offset = field.offset;
    std::string value(text);
    value.resize(field.length, ' ');
    if (!beginChange())
        return false;
    record_.replace(offset, value.size(), value);
    return true;
}

bool Table::assignMemo(const Field& field, std::string_view text) {
    if (field.type != 'M')
        return assign(field, text);
    const Field target = field; // A wait may reopen the files, and the layout with them.
    if (!beginChange())
        return false;
    if (std::string storable = MemoFile::storable(text); storable != memo(target))
        memos_[target.offset] = std::move(storable);
    return true;
}

bool Table::markDeleted() {
    if (!beginChange())
        return false;
    record_[0] = DeletedMark;
    return true;
}

bool Table::flush() {
    if (changeMissed_) {
        discard();
        return false;
    }
    if (!isChanged())
        return true;
    try {
        store().write(current_, stored_, record_, memos_);
    } catch (const FileError&) {
        discard();
        throw;
    }
    if (!store().name().starts_with('$'))
        store().addFilesTo(settings_.unsyncedFiles);
    if (!IsLive(stored_))
        arrival_ = record_; // A record just appended had no place yet.
    stored_ = record_;
    memos_.clear();
    return true;
}

void Table::discard() noexcept {
    record_ = stored_;
    memos_.clear();
    changeMissed_ = false;
}

} // namespace kv::engine
