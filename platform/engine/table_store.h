// The files of one open table, kept in step with each other and with other handles.
//
// Readers take no lock for the index: they read, then ask isCurrent(). Writers raise the generation before
// they touch anything a reader may have cached, so an answer that passes that test was read from whole pages.
#pragma once

#include "platform/engine/data_file.h"
#include "platform/engine/index_file.h"
#include "platform/engine/memo_file.h"

#include <map>
#include <utility>

namespace kv::engine {

class FileSwitch;

/// New memo texts by the offset of their field.
using MemoTexts = std::map<int, std::string>;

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

    bool isCurrent() const;
    /// As of the last catching up.
    int recordCount() const { return status_.recordCount; }
    void read(RecordNumber number, std::string& record) const { data_.read(number, record); }
    bool isDeleted(RecordNumber number) const { return data_.isDeleted(number); }
    std::string readMemo(std::string_view pointer) const;

    /// Adds a blank record that is marked deleted, and so needs no key, and answers it.
    std::string append(const Exclusive&);
    /// Appends live records, all or none, to a table without tags.
    void appendRecords(const Exclusive&, const std::vector<std::string>& records);
    /// Also puts the pointers of the new memos into the record.
    void write(const Exclusive&, RecordNumber number, std::string_view stored, std::string& record,
               const MemoTexts& memos);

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
    struct Tag {
        std::string name;
        std::string group;
        IndexFile index;
    };

    TableStore(HostPath path, DataFile data, MemoFile memo);

    HostPath sibling(std::string_view name, std::string_view extension) const;
    void openData();
    void catchUp(const Status& status);
    void commit(FileSwitch& files);
    void publish(bool indexesStale);
    void publish(bool indexesStale, const Tie& tie);
    /// The tie for indexes that are built anew from the data.
    Tie renewedTie() const;
    /// The indexes of the table's own group must be tied to the data file, or be other programs'.
    void checkTies() const;
    bool maintainsOwnGroup() const;

    bool updateIndex(IndexFile& index, RecordNumber number, std::string_view stored, std::string_view record);
    /// These answer whether they changed the index.
    bool listRecord(IndexFile& index, const IndexEntry& entry, bool live);
    bool handOver(IndexFile& index, const IndexEntry& leaving, bool staysListed);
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
};

} // namespace kv::engine
