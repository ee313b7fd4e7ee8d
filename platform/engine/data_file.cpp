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
constexpr int GenerationAt = 16;
constexpr int StaleAt = 20;
constexpr int TieAt = 21;
constexpr int TieVersionAt = 25;
constexpr int StatusSize = 28;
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
    const std::uint32_t behind = (version - index.version) & VersionMask;
    return table == 0 || index.table == 0 ||
           (index.table == table && (behind == 0 || behind > VersionMask / 2));
}

DataFile::DataFile(HostFile file) : file_(std::move(file)), layout_(Layout::read(file_)) {}

DataFile DataFile::create(HostFile file, const Layout& layout) {
    file.write(0, layout.header() + EndMark);
    DataFile data(std::move(file), layout);
    data.writeStatus({});
    return data;
}

Status DataFile::readStatus() const {
    std::array<char, StatusSize> bytes{};
    file_.readOften(0, bytes);
    return {static_cast<int>(Load32(&bytes[CountAt])),
            Load32(&bytes[GenerationAt]),
            bytes[StaleAt] != 0,
            {Load32(&bytes[TieAt]),
             Load16(&bytes[TieVersionAt]) | std::uint32_t{static_cast<unsigned char>(bytes[TieVersionAt + 2])}
                                                << 16}};
}

void DataFile::writeStatus(const Status& status) {
    const LocalTime date = DateOfChange();
    std::array<char, StatusSize> bytes{0, static_cast<char>(date.year - 1900), static_cast<char>(date.month),
                                       static_cast<char>(date.day)};
    Store32(&bytes[CountAt], status.recordCount);
    Store16(&bytes[HeaderSizeAt], layout_.offsetOf(1));
    Store16(&bytes[RecordSizeAt], layout_.recordSize());
    Store32(&bytes[GenerationAt], status.generation);
    bytes[StaleAt] = status.indexesStale ? 1 : 0;
    Store32(&bytes[TieAt], status.tie.table);
    Store16(&bytes[TieVersionAt], status.tie.version);
    bytes[TieVersionAt + 2] = static_cast<char>(status.tie.version >> 16);
    file_.write(1, {&bytes[1], bytes.size() - 1});
}

void DataFile::raiseGeneration(HostFile& file) {
    std::array<char, 4> bytes{};
    if (file.readSome(GenerationAt, bytes) == bytes.size()) {
        Store32(bytes.data(), Load32(bytes.data()) + 1);
        file.write(GenerationAt, {bytes.data(), bytes.size()});
    }
}

void DataFile::verify(const Status& status) const {
    // An interrupted append leaves records beyond the count that are all deleted, and perhaps the end mark
    // after them. Live ones are records which a garbled count hides, and which the next append would
    // overwrite.
    const int size = layout_.recordSize();
    const std::int64_t beyond = file_.size() - layout_.offsetOf(1) - std::int64_t{status.recordCount} * size;
    if (status.recordCount < 0 || beyond < 0)
        throw FileDamage(file_.path(), "is damaged: it ends too early");
    if (beyond >= size) {
        std::string rest(static_cast<std::size_t>(beyond), '\0');
        file_.read(layout_.offsetOf(status.recordCount + 1), rest);
        bool hidesNothing = rest[0] == EndMark || beyond % size <= 1;
        for (std::size_t at = 0; hidesNothing && rest[0] != EndMark && at + size <= rest.size(); at += size)
            hidesNothing = rest[at] == DeletedMark;
        if (!hidesNothing)
            throw FileDamage(file_.path(), "is damaged: its record count is wrong");
    }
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
