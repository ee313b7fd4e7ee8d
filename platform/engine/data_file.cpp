#include "platform/engine/data_file.h"

#include "platform/engine/bytes.h"
#include "platform/system/clock.h"

#include <array>

namespace kv::engine {
namespace {

constexpr char EndMark = 0x1A;
constexpr int CountAt = 4;
constexpr int HeaderSizeAt = 8;
constexpr int RecordSizeAt = 10;
// Other programs write the header's first 32 bytes back as they read them when they opened the table, so
// what changes under them lies in the first field's description, which they write only when they create a
// table: bytes that the format reserves for counters of fields that this format has not.
constexpr int GenerationAt = 32 + 19;
constexpr int FlagsAt = GenerationAt + 4;
constexpr int TieAt = FlagsAt + 1;
constexpr int TieVersionAt = TieAt + 4;
constexpr char StatusKeptHere = '\x80';
constexpr char IndexesStale = 1;
// Earlier versions kept the same in the header itself, where they are read until the first write.
constexpr int OldGenerationAt = 16;
constexpr int OldStaleAt = 20;
constexpr int OldTieAt = 21;
constexpr int OldTieVersionAt = 25;
constexpr int OldStatusEnd = 28;
// The head of the file, up to the first byte after the first field's description: the next field's name
// or the header's end, which is never NUL, so that a file cut short shows in a read through a map.
constexpr int HeadSize = 32 + 32 + 1;
constexpr std::uint32_t VersionMask = 0xFFFFFF;
constexpr int ReadAheadBytes = 256 * 1024;

/// Asking the host for the local date costs more than writing a record, so it is asked once a second.
LocalTime DateOfChange() {
    static LocalTime date;
    static Milliseconds expiry = Milliseconds::min();
    if (GetTickCount() >= expiry) {
        date = GetLocalTime();
        expiry = GetTickCount() + Milliseconds(1000);
    }
    return date;
}

} // namespace

Tie Tie::next() const {
    return {table, (version + 1) & VersionMask};
}

bool Tie::admits(const Tie& index) const {
    return table == 0 || index.table == 0 ||
           (index.table == table && (index.version == version || index == next()));
}

DataFile::DataFile(HostFile file) : file_(std::move(file)), layout_(Layout::read(file_)) {}

DataFile DataFile::create(HostFile file, const Layout& layout) {
    file.write(0, layout.header() + EndMark);
    DataFile data(std::move(file), layout);
    data.writeStatus({});
    return data;
}

namespace {

std::uint32_t Load24(const char* bytes) {
    return Load16(bytes) | std::uint32_t{static_cast<unsigned char>(bytes[2])} << 16;
}

void Store24(char* bytes, std::uint32_t value) {
    Store16(bytes, value);
    bytes[2] = static_cast<char>(value >> 16);
}

} // namespace

Status DataFile::readStatus() const {
    std::array<char, HeadSize> head{};
    file_.readOften(0, head);
    const int count = static_cast<int>(Load32(&head[CountAt]));
    if ((head[FlagsAt] & StatusKeptHere) == 0)
        return {count,
                Load32(&head[OldGenerationAt]),
                head[OldStaleAt] != 0,
                {Load32(&head[OldTieAt]), Load24(&head[OldTieVersionAt])}};
    return {count,
            Load32(&head[GenerationAt]),
            (head[FlagsAt] & IndexesStale) != 0,
            {Load32(&head[TieAt]), Load24(&head[TieVersionAt])}};
}

void DataFile::writeStatus(const Status& status) {
    // The caller holds the header lock, so no other program is changing these bytes meanwhile.
    std::array<char, HeadSize> head{};
    file_.readOften(0, head);
    const LocalTime date = DateOfChange();
    head[1] = static_cast<char>(date.year - 1900);
    head[2] = static_cast<char>(date.month);
    head[3] = static_cast<char>(date.day);
    Store32(&head[CountAt], status.recordCount);
    Store16(&head[HeaderSizeAt], layout_.offsetOf(1));
    Store16(&head[RecordSizeAt], layout_.recordSize());
    std::fill(&head[OldGenerationAt], &head[OldStatusEnd], '\0');
    Store32(&head[GenerationAt], status.generation);
    head[FlagsAt] = static_cast<char>(StatusKeptHere | (status.indexesStale ? IndexesStale : 0));
    Store32(&head[TieAt], status.tie.table);
    Store24(&head[TieVersionAt], status.tie.version);
    file_.write(1, {&head[1], TieVersionAt + 3 - 1});
}

void DataFile::raiseGeneration(HostFile& file) {
    std::array<char, HeadSize> head{};
    if (file.readSome(0, head) == head.size()) {
        const int at = (head[FlagsAt] & StatusKeptHere) != 0 ? GenerationAt : OldGenerationAt;
        Store32(&head[at], Load32(&head[at]) + 1);
        file.write(at, {&head[at], 4});
    }
}

void DataFile::verify(const Status& status) {
    // An interrupted append leaves records beyond the count that are all deleted, and perhaps the end mark
    // after them. Other programs would take them in, as they count the records by the file's size, so
    // they are cut off. Live ones are records which a garbled count hides, and which are left for the user.
    const int size = layout_.recordSize();
    const std::int64_t end = layout_.offsetOf(status.recordCount + 1);
    const std::int64_t beyond = file_.size() - end;
    if (status.recordCount < 0 || beyond < 0)
        throw FileDamage(file_.path(), "is damaged: it ends too early");
    if (beyond <= 1 || file_.isReadOnly())
        return;
    std::string rest(static_cast<std::size_t>(beyond), '\0');
    file_.read(end, rest);
    for (std::size_t at = 0; rest[0] != EndMark && at + size <= rest.size(); at += size) {
        if (rest[at] != DeletedMark)
            throw FileDamage(file_.path(), "is damaged: its record count is wrong");
    }
    file_.write(end, {&EndMark, 1});
    file_.truncate(end + 1);
}

void DataFile::checkMark(std::string_view record) const {
    if (record[0] != LiveMark && record[0] != DeletedMark)
        throw FileDamage(file_.path(), "is damaged: a record is not valid");
}

void DataFile::read(RecordNumber number, std::string& record) const {
    record.resize(layout_.recordSize());
    file_.readOften(layout_.offsetOf(number), record);
    checkMark(record);
}

bool DataFile::isDeleted(RecordNumber number) const {
    char mark = LiveMark;
    file_.readOften(layout_.offsetOf(number), {&mark, 1});
    return mark == DeletedMark;
}

void DataFile::write(RecordNumber number, std::string_view record) {
    file_.write(layout_.offsetOf(number), record);
}

void DataFile::extend(int recordCount, std::string records) {
    records += EndMark;
    file_.write(layout_.offsetOf(recordCount + 1), records);
}

void DataFile::forEach(int recordCount, const Visitor& visit) const {
    const int size = layout_.recordSize();
    std::string chunk;
    for (RecordNumber number = 1; number <= recordCount;) {
        chunk.resize(std::min(ReadAheadBytes / size, recordCount - number + 1) * size);
        file_.read(layout_.offsetOf(number), chunk);
        for (std::string_view rest = chunk; !rest.empty(); rest.remove_prefix(size)) {
            checkMark(rest);
            visit(number++, rest.substr(0, size));
        }
    }
}

} // namespace kv::engine
