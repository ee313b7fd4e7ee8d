#include "platform/engine/memo_file.h"

#include "platform/engine/bytes.h"
#include "platform/system/charset.h"

#include <algorithm>
#include <array>

namespace kv::engine {
namespace {

constexpr std::int64_t BlockSize = 512;
constexpr char EndMark = 0x1A;
constexpr int PointerWidth = 10;
constexpr std::int64_t AllocationLock = 0;

std::uint32_t BlocksFor(std::int64_t bytes) {
    return (bytes + BlockSize - 1) / BlockSize;
}

} // namespace

MemoFile::MemoFile(HostFile file) : file_(std::move(file)) {
    std::array<char, 4> next{};
    file_.read(0, next);
    // New texts in a shortened file would take the numbers of the lost ones, and turn up in their records.
    const std::uint32_t used = Load32(next.data());
    if (used == 0 || used > blockCount() || (used == blockCount() && endsInsideAText()))
        throw FileDamage(file_.path(), "is damaged: it ends too early");
    nextFree_ = used;
}

MemoFile MemoFile::create(HostFile file) {
    std::string header(BlockSize, '\0');
    Store32(header.data(), 1);
    file.write(0, header);
    return MemoFile(std::move(file));
}

std::uint32_t MemoFile::blockCount() const {
    return BlocksFor(file_.size());
}

/// Other programs do not fill the last block up, so its length alone says nothing.
bool MemoFile::endsInsideAText() const {
    const std::int64_t size = file_.size();
    std::string tail(size % BlockSize, '\0');
    file_.read(size - tail.size(), tail);
    return size > BlockSize && !tail.empty() && tail.find(EndMark) == std::string::npos &&
           tail.find_first_not_of('\0') != std::string::npos;
}

std::optional<std::string> MemoFile::read(std::string_view pointer) const {
    if (pointer.find_first_not_of(" 0") == std::string_view::npos)
        return "";
    const int block = LeadingInt(pointer);
    if (block <= 0)
        return std::nullopt;

    std::string text;
    for (std::array<char, 2 * BlockSize> buffer{};;) {
        const std::string_view piece(buffer.data(), file_.readSome(block * BlockSize + text.size(), buffer));
        if (piece.empty() && text.empty())
            return std::nullopt;
        if (piece.empty())
            throw FileDamage(file_.path(), "is damaged: a note has no end");
        const std::size_t end = piece.find(EndMark);
        text += piece.substr(0, end);
        if (end != std::string_view::npos)
            return text;
    }
}

std::string MemoFile::append(std::string_view text) {
    if (text.empty())
        return std::string(PointerWidth, ' ');
    std::string blocks = std::string(text).append(2, EndMark);
    blocks.resize(BlocksFor(blocks.size()) * BlockSize, '\0');
    // Nobody else takes blocks in a file that nobody else knows.
    if (file_.isPrivate())
        return place(nextFree_, blocks);
    // Other programs take blocks under the lock of the file's first byte, as the number of the next free
    // block says, and they may have taken some since that number was last read.
    file_.waitForLock(HostFile::Lock::Exclusive, AllocationLock, 1);
    const struct Unlock {
        const HostFile& file;
        ~Unlock() { file.unlock(AllocationLock, 1); }
    } unlock{file_};
    std::array<char, 4> next{};
    file_.read(0, next);
    return place(std::max(Load32(next.data()), blockCount()), blocks);
}

std::string MemoFile::place(std::uint32_t first, std::string_view blocks) {
    file_.write(first * BlockSize, blocks);
    nextFree_ = first + BlocksFor(blocks.size());
    std::array<char, 4> next{};
    Store32(next.data(), nextFree_);
    file_.write(0, {next.data(), next.size()});
    return Format("%*u", PointerWidth, first);
}

std::string MemoFile::storable(std::string_view text) {
    std::string kept(text);
    std::erase(kept, EndMark);
    return kept;
}

} // namespace kv::engine
