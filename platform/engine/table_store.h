// The files of one open table, kept in step with each other and with other handles.
//
// Readers take no lock for the index: they read, then ask isCurrent(). Writers raise the generation before
// they touch anything a reader may have cached, so an answer that passes that test was read from whole pages.
#pragma once

#include "platform/engine/data_file.h"
#include "platform/engine/index_file.h"
#include "platform/engine/memo_file.h"

#include <map>
#include <optional>
#include <unordered_map>
#include <utility>

namespace kv::engine {

class FileSwitch;

/// New memo texts by the offset of their field.
using MemoTexts = std::map<int, std::string>;

/// What the writes of a writer moment have left for TableStore::finishWrites().
struct UnfinishedWrites {
    bool keysChanged = false;
    bool tied = false;
    Tie tie;
};

class TableStore {
public:
    /// The writer lock, with the store caught up.
    class Exclusive {
    public:
        explicit Exclusive(TableStore& store);
        Exclusive(const Exclusive&) = delete;
        Exclusive& operator=(const Exclusive&) = delete;
        ~Exclusive();

    private:
        void release() noexcept;

        TableStore& store_;
    };

    TableStore(const HostPath& path, bool withIndexes);
    static void create(const HostPath& path, const Layout& layout, std::span<const TagInfo> tags);
    /// An empty table of the same layout that has no name on the disk.
    TableStore scratchCopy();

    const HostPath& path() const { return path_; }
    const std::string& name() const { return name_; }
    const Layout& layout() const { return data_.layout(); }
    void addFilesTo(std::set<std::string>& paths) const;
    /// Record and user locks are taken on this file, and are lost whenever incarnation() changes.
    HostFile& lockFile() { return data_.file(); }
    int incarnation() const { return incarnation_; }

    /// How the table is used: the users lock, and what other programs of the format see on each file.
    enum class Use { None, Shared, Alone };
    /// False, with nothing taken, when another handle or program stands in the way.
    bool tryUse(Use use);
    bool isUsedByOthers();

    /// Whether nothing cached has changed on the disk: the records, and the index given, if any.
    bool isCurrent(const IndexFile* index) const;
    /// As of the last catching up.
    int recordCount() const { return status_.recordCount; }
    void read(RecordNumber number, std::string& record) const { data_.read(number, record); }
    bool isDeleted(RecordNumber number) const { return data_.isDeleted(number); }
    std::string readMemo(std::string_view pointer) const;

    /// Appends live records, all or none, to a table without tags.
    void appendRecords(const Exclusive&, const std::vector<std::string>& records);
    /// Also puts the pointers of the new memos into the record. A record that has nothing stored is appended,
    /// and has to be the one after the last. One of several writes in a writer moment leaves its indexes'
    /// pages in memory, and the stale flag set, for finishWrites() to write once for all of them.
    void write(const Exclusive&, RecordNumber number, std::string_view stored, std::string& record,
               const MemoTexts& memos, bool oneOfSeveral = false);
    void finishWrites(const Exclusive&);

    /// Null when no such tag is open.
    IndexFile* index(std::string_view tagName);
    std::string firstTagName() const { return tags_.empty() ? "" : tags_[0].name; }
    void createGroup(const std::string& group, std::span<const TagInfo> tags);
    void openGroup(const std::string& group);
    void closeGroup(const std::string& group);

    /// The files that were built anew since the last call, which cures any damage found in them.
    bool hasRenewedFiles() const { return !renewed_.empty(); }
    std::set<std::string> takeRenewedFiles() { return std::exchange(renewed_, {}); }

    /// The caller of these holds the users lock exclusively.
    void removeRecords(const std::function<bool(RecordNumber, std::string_view record)>& goes);
    void copyRecordsFrom(const TableStore& source);

private:
    /// The records of each key, so that a unique key finds its next holder without reading the table.
    struct KeyHolders {
        std::unordered_map<std::string, std::vector<RecordNumber>> records;
        std::uint64_t reloadCount = 0; ///< Of the index, when they were learnt; they are learnt again after.
        bool known = false;
    };
    struct Tag {
        std::string name;
        std::string group;
        IndexFile index;
        KeyHolders holders;
    };

    TableStore(HostPath path, DataFile data, MemoFile memo);

    HostPath sibling(std::string_view name, std::string_view extension) const;
    void openData();
    void catchUp(const Status& status);
    void commit(FileSwitch& files);
    void publish(bool indexesStale);
    /// Also counts the records that were added beyond the count.
    void publish(bool indexesStale, const Tie& tie, int added = 0);
    /// The tie for indexes that are built anew from the data.
    Tie renewedTie() const;
    /// The indexes of the table's own group must be tied to the data file, or be other programs'.
    void checkTies() const;
    bool maintainsOwnGroup() const;
    /// The table has a group of its own that this handle does not keep up, so its indexes stay stale.
    bool neglectsOwnGroup() const { return hasOwnGroup_ && !maintainsOwnGroup(); }

    /// A record that has nothing stored yet is new, and has no keys.
    bool updateIndex(Tag& tag, RecordNumber number, std::string_view stored, std::string_view record);
    /// These answer whether they changed the index.
    bool listRecord(IndexFile& index, const IndexEntry& entry, bool live);
    bool handOver(Tag& tag, const IndexEntry& leaving, bool staysListed);
    KeyHolders& holdersOf(Tag& tag);
    void noteKey(Tag& tag, RecordNumber number, std::optional<std::string_view> before,
                 const std::string& now);
    void useFile(HostFile& file, Use use);
    void loadGroup(const std::string& group);
    void reopenIndexes();
    void draftIndexes(FileSwitch& files, const DataFile& data, int recordCount, const Tie& tie) const;
    void rebuildIndexes();
    /// Switches to a new data file that holds the records which `produce` hands to its argument.
    void rewrite(FileSwitch& files,
                 const std::function<void(const std::function<void(std::string_view)>&)>& produce);

    HostPath path_;
    std::string name_;
    DataFile data_;
    MemoFile memo_;
    std::vector<Tag> tags_;
    Status status_;
    bool caughtUp_ = false; ///< False after a failure, when nothing cached can be trusted.
    bool hasOwnGroup_ = false;
    bool isScratch_ = false;
    int incarnation_ = 0;
    std::set<std::string> renewed_;
    bool tieAdvanced_ = false;
    std::optional<UnfinishedWrites> unfinished_;
    Use use_ = Use::None;
};

} // namespace kv::engine
