// The current record of a table, and the changes that wait to be written to it.
#include "platform/engine/table.h"

#include "platform/system/charset.h"

#include <utility>

namespace kv::engine {
namespace {

constexpr std::string_view Replaced = "was replaced while a record was being changed";

} // namespace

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
    refuseIfDamaged();
    for (;; wait()) {
        flush();
        leave();
        RecordNumber number = recordCount() + 1;
        if (!usesTable_) {
            // Taken while no other handle can be switching the table's files, the use keeps them.
            const TableStore::Exclusive exclusive(store());
            noticeNewFiles();
            if (!tryUse())
                continue;
            number = store().recordCount() + 1;
        }
        // The new record reaches the disk with its keys at its first write, after whatever is last then.
        stored_ = store().layout().blankRecord();
        stored_[0] = DeletedMark;
        standOn(number);
        record_[0] = LiveMark;
        appending_ = true;
        return;
    }
}

bool Table::changeRecords(std::span<const FieldText> changes) {
    if (changes.empty())
        return true;
    refuseIfDamaged();
    flush();
    leave();
    std::size_t next = 0;
    for (;; wait()) {
        // Nothing runs in a moment but the writes: a wait, or a report, may use this very table.
        const TableStore::Exclusive exclusive(store());
        noticeNewFiles();
        if (!tryUse())
            continue;
        bool gone = false;
        std::string stored;
        std::string record;
        try {
            while (next < changes.size() && !gone) {
                const RecordNumber number = changes[next].record;
                gone = number < 1 || number > store().recordCount();
                if (gone || !tryLockRecord(number))
                    break;
                store().read(number, stored);
                gone = !IsLive(stored);
                record = stored;
                for (; next < changes.size() && changes[next].record == number; ++next)
                    record.replace(changes[next].offset, changes[next].text.size(), changes[next].text);
                if (!gone && record != stored)
                    store().write(exclusive, number, stored, record, {}, true);
                unlockRecord();
            }
            store().finishWrites(exclusive);
        } catch (const FileError&) {
            unlockRecord();
            throw;
        }
        if (!store().name().starts_with('$'))
            store().addFilesTo(settings_.unsyncedFiles);
        if (gone || next == changes.size())
            return !gone;
    }
}

void Table::appendRecords(const std::vector<std::string>& records) {
    refuseIfDamaged();
    for (;; wait()) {
        flush();
        leave();
        const TableStore::Exclusive exclusive(store());
        noticeNewFiles();
        if (tryUse()) {
            store().appendRecords(exclusive, records);
            if (!store().name().starts_with('$'))
                store().addFilesTo(settings_.unsyncedFiles);
            return;
        }
    }
}

void Table::lockAgain() {
    const std::string arrival = arrival_;
    const int incarnation = incarnation_;
    try {
        go(current_);
        if (incarnation != incarnation_)
            throw FileError(store().path(), Replaced);
    } catch (...) {
        leave();
        changeMissed_ = true;
        throw;
    }
    setArrival(arrival);
}

bool Table::beginChange() {
    if (lockedRecord_ != current_ && current_ != 0 && !isChanged() && !changeMissed_)
        lockAgain();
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
    try {
        if (std::string storable = MemoFile::storable(text); storable != memo(target))
            memos_[target.offset] = std::move(storable);
    } catch (const FileError&) {
        changeMissed_ = true;
        throw;
    }
    return true;
}

bool Table::markDeleted() {
    if (!beginChange())
        return false;
    record_[0] = DeletedMark;
    return true;
}

void Table::write() {
    refuseIfDamaged();
    const TableStore::Exclusive exclusive(store());
    if (incarnation_ != store().incarnation())
        throw FileError(store().path(), Replaced);
    if (lockedRecord_ != current_ && !appending_) {
        std::string found;
        if (tryLockRecord(current_))
            store().read(current_, found);
        if (found != stored_)
            throw FileError(store().path(), "was not changed: somebody else has taken the record meanwhile");
    }
    if (appending_) {
        // Nobody else can take the place after the last record while the writer's lock is held.
        current_ = store().recordCount() + 1;
        tryLockRecord(current_);
    }
    store().write(exclusive, current_, appending_ ? "" : stored_, record_, memos_);
    appending_ = false;
}

bool Table::flush() {
    if (changeMissed_) {
        discard();
        return false;
    }
    if (!isChanged())
        return true;
    try {
        write();
    } catch (const FileError&) {
        discard();
        unlockRecord(); // The record may have reached the disk, so the next change reads it again.
        throw;
    }
    if (!store().name().starts_with('$'))
        store().addFilesTo(settings_.unsyncedFiles);
    if (!IsLive(stored_))
        setArrival(record_); // A record just appended, or left deleted, had no place yet.
    stored_ = record_;
    memos_.clear();
    return true;
}

void Table::discard() noexcept {
    record_ = stored_;
    memos_.clear();
    changeMissed_ = false;
    if (std::exchange(appending_, false)) {
        // Nothing of it was written, so it is not there.
        current_ = 0;
        beforeFirst_ = false;
    }
}

Table::Work Table::setAside() {
    Work work{tag_,     current_, beforeFirst_,  record_,    stored_,
              arrival_, memos_,   changeMissed_, appending_, incarnation_};
    appending_ = false;
    discard();
    return work;
}

void Table::resume(Work work) noexcept {
    if (!store_)
        return;
    tag_ = store_->index(work.tag) != nullptr ? work.tag : "";
    if (work.incarnation != incarnation_) {
        leave();
        changeMissed_ =
            work.changeMissed || work.appending || work.record != work.stored || !work.memos.empty();
        return;
    }
    // Without its lock, the record is compared with the disk before anything is written to it.
    if (work.current != current_ || work.stored != stored_)
        unlockRecord();
    current_ = work.current;
    beforeFirst_ = work.beforeFirst;
    record_ = std::move(work.record);
    stored_ = std::move(work.stored);
    setArrival(work.arrival);
    memos_ = std::move(work.memos);
    changeMissed_ = work.changeMissed;
    appending_ = work.appending;
}

} // namespace kv::engine
