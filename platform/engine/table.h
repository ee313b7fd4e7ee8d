// An open table: its current record with the changes made to it, the selected tag, and the locks on both.
//
// Waiting for a lock dispatches messages, and whatever runs then may move or close this very table. So a
// move holds nothing across a wait but the place it started from, and then begins again.
#pragma once

#include "platform/engine/table_store.h"

namespace kv::engine {

/// Thrown when a wait for a lock is given up. There is nothing to tell the user.
struct GaveUp {};

void NoteDamage(EngineSettings& settings, const HostPath& dataFile, const FileDamage& damage);
/// Of the files named, or of all when there are none.
void ForgetDamage(EngineSettings& settings, const HostPath& dataFile,
                  const std::set<std::string>& files = {});

class Table : public std::enable_shared_from_this<Table> {
public:
    using Accept = std::function<bool()>;

    /// What a handle is in the middle of.
    struct Work {
        std::string tag;
        RecordNumber current;
        bool beforeFirst;
        std::string record;
        std::string stored;
        std::string arrival;
        MemoTexts memos;
        bool changeMissed;
        bool appending;
        int incarnation;
    };

    Table(EngineSettings& settings, TableStore store);

    EngineSettings& settings() const { return settings_; }
    bool isOpen() const { return store_.has_value(); }
    TableStore& store();
    /// Drops any changes.
    void close() noexcept;

    const std::string& selectedTag() const { return tag_; }
    void selectTag(const std::string& name) { tag_ = name; }
    int recordCount();

    /// 0 when there is none.
    RecordNumber current() const { return current_; }
    bool isBeforeFirst() const { return beforeFirst_; }
    EngineResult go(RecordNumber number);
    EngineResult top(const Accept& accept);
    EngineResult bottom(const Accept& accept);
    /// Once any change has been written, which may give the current record its place.
    EngineResult skip(int count, const Accept& accept);
    EngineResult seek(std::string key, const Accept& accept);
    /// Leaves the current record and drops any changes to it.
    void leave() noexcept;

    const Field& field(int number);
    std::string_view record() const { return record_; }
    std::string memo(const Field& field);

    /// A field's new text in a record, for changeRecords().
    struct FieldText {
        RecordNumber record;
        int offset;
        std::string text;
    };
    /// Makes the changes in their order within writer moments, each record locked while it is written, so
    /// that the indexes and the data file's header are written once for many records. False when a record
    /// is gone or deleted, which ends the changes there; those before it stay made. No record is current
    /// afterwards.
    bool changeRecords(std::span<const FieldText> changes);

    void append();
    /// Appends whole records at once, to a table without tags. Leaves no record current.
    void appendRecords(const std::vector<std::string>& records);
    /// These answer false when there is no record to change.
    bool assign(const Field& field, std::string_view text);
    bool assignMemo(const Field& field, std::string_view text);
    bool markDeleted();
    /// Whether a flush has anything to write, or a change to report that could not be made.
    bool hasChanges() const { return changeMissed_ || isChanged(); }
    /// False when a change since the last flush could not be made, so that all were dropped.
    bool flush();
    void discard() noexcept;

    /// Takes the changes away, so that other code can use the handle without writing half a record.
    Work setAside();
    void resume(Work work) noexcept;

    void releaseRecord() noexcept;
    void unlock();
    /// Runs an action that may replace the files, once no other handle uses the table.
    void whenAlone(const std::function<void()>& action);

    /// Remembers, for every handle of the program, that a file of this table is damaged.
    void noteDamage(const FileDamage& damage);
    /// Throws the damage found in any file of this table while it has not been cured.
    void refuseIfDamaged() const;
    /// Forgets the damage of the files that have been built anew since.
    void forgetCuredDamage() noexcept {
        if (store_ && store_->hasRenewedFiles())
            ForgetDamage(settings_, store_->path(), store_->takeRenewedFiles());
    }

    /// The last failure that was reported for this handle.
    std::string lastProblem;

private:
    using Place = IndexEntry; ///< In record order the key is empty.
    enum class Way { Forward, Backward };
    enum class Attempt { Arrived, Nowhere, Locked, Outdated };

    bool isChanged() const { return appending_ || record_ != stored_ || !memos_.empty(); }
    bool beginChange();
    void lockAgain();
    void write();
    void standOn(RecordNumber number);
    void setArrival(const std::string& record);
    /// The key of arrival_ in that index, as it reads now.
    void noteArrivalKey(const IndexFile& index, const std::string& key);
    Place place();
    /// The same, into a place whose room is used again.
    void placeInto(Place& here);
    /// The next place in the index, or in record order without one. False when there is none.
    bool neighbour(IndexFile* index, const Place& from, Way way, Place& next);
    bool advance(Place from, Way way, const Accept& accept);
    /// `locate(index, place)` puts the record to go to into the place, and answers false when there is none.
    template <typename Locate>
    bool arrive(const Locate& locate, const std::string& tag);
    template <typename Locate>
    Attempt attempt(const Locate& locate, const std::string& tag);

    void noticeNewFiles() noexcept;
    bool tryUse();
    bool tryLockRecord(RecordNumber number);
    void unlockRecord() noexcept;
    void wait();

    EngineSettings& settings_;
    std::optional<TableStore> store_;
    std::string tag_;

    RecordNumber current_ = 0;
    bool beforeFirst_ = false;
    std::string record_;  ///< With the changes.
    std::string stored_;  ///< As on the disk.
    std::string arrival_; ///< As it was on arrival, which fixes the place that a walk goes on from.
    Place target_;        ///< Where a move is going; kept only so that a step need not allocate.
    /// The key of arrival_ in the index of that reading, once it has been worked out.
    std::string arrivalKey_;
    const IndexFile* arrivalKeyIndex_ = nullptr;
    std::uint64_t arrivalKeyReading_ = 0;
    MemoTexts memos_;
    bool changeMissed_ = false;
    /// The current record is new, and nothing of it is on the disk yet: its number is the one that follows
    /// the last record when it is first written.
    bool appending_ = false;

    int incarnation_ = 0;
    bool usesTable_ = false;
    RecordNumber lockedRecord_ = 0;
};

} // namespace kv::engine
