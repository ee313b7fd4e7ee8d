// A dBASE III data file: the records, the header's count of them, and the locks of the whole table.
#pragma once

#include "platform/engine/layout.h"

namespace kv::engine {

/// What ties the indexes of a table's own group to its data file. Both files carry it; an index that
/// carries another is one of another table, or of an older state of this one.
struct Tie {
    /// Drawn when the table is made or first indexed; 0 stands for none, as in other programs' files.
    std::uint32_t table = 0;
    /// Goes up, modulo 2^24, with the first change to the indexes after each opening. An index is written
    /// before the data file, so it may be one ahead after a kill, but never behind nor further ahead.
    std::uint32_t version = 0;

    Tie next() const;
    /// Whether an index that carries `index` may describe a data file that carries this.
    bool admits(const Tie& index) const;
    bool operator==(const Tie&) const = default;
};

/// The part of the header that changes. Its values beyond the record count lie in bytes that the format
/// leaves free.
struct Status {
    int recordCount = 0;
    /// Raised before any index or file of the table is touched, so that other handles drop what they cached.
    std::uint32_t generation = 0;
    /// Set while the indexes may lag behind the records. Whoever finds it set rebuilds them.
    bool indexesStale = false;
    Tie tie;

    bool operator==(const Status&) const = default;
};

/// Locks lie on bytes far beyond any record, so they never hinder a read.
namespace lock {
/// Korvane's own: shared by the handles that may remember record numbers; exclusive while the table is
/// rewritten.
constexpr std::int64_t Users = 1'000'000'000'001;
} // namespace lock

/// The locks that every program of the format takes, Korvane among them, so that each sees the others'.
namespace common_lock {
/// Of the data file: held for the moment in which a handle writes or catches up, never while anybody is
/// waited for. Record n is locked at Header + n; a lock of the whole file covers the records' bytes.
constexpr std::int64_t Header = 1'000'000'000;
/// Of an index, held while it is changed, and while its pages are read.
constexpr std::int64_t Index = 1'000'000'000;
/// Of each file of a table, shared while a program uses it and exclusive while one has it alone. Some
/// programs lock the whole file instead, and Korvane takes that lock as well.
constexpr std::int64_t InUse = 0x7FFF'FFFF;
} // namespace common_lock

class DataFile {
public:
    using Visitor = std::function<void(RecordNumber, std::string_view record)>;

    DataFile() = default;
    explicit DataFile(HostFile file);
    static DataFile create(HostFile file, const Layout& layout);

    HostFile& file() { return file_; }
    const HostFile& file() const { return file_; }
    const Layout& layout() const { return layout_; }

    Status readStatus() const;
    void writeStatus(const Status& status);
    /// For a file that may be damaged: nothing else of it is read or changed.
    static void raiseGeneration(HostFile& file);
    /// Makes sure that the file holds as many records as its header says, and cuts off what an interrupted
    /// append left beyond them.
    void verify(const Status& status);

    void read(RecordNumber number, std::string& record) const;
    /// From its mark alone. A mark that is neither counts as live, so that reading the record tells.
    bool isDeleted(RecordNumber number) const;
    void write(RecordNumber number, std::string_view record);
    /// Writes records and the end mark after the last record. They count once the status says so.
    void extend(int recordCount, std::string records);
    void forEach(int recordCount, const Visitor& visit) const;

private:
    DataFile(HostFile file, Layout layout) : file_(std::move(file)), layout_(std::move(layout)) {}
    void checkMark(std::string_view record) const;

    HostFile file_;
    Layout layout_;
};

} // namespace kv::engine
