// A dBASE III memo file. A text is never overwritten: a changed one gets new blocks, and only then does its
// record point to them. Compressing the memos wins the old blocks back.
#pragma once

#include "platform/engine/layout.h"

namespace kv::engine {

class MemoFile {
public:
    MemoFile() = default;
    explicit MemoFile(HostFile file);
    static MemoFile create(HostFile file);

    const HostFile& file() const { return file_; }
    HostFile& file() { return file_; }

    /// A pointer is the ten characters of a memo field; blanks stand for the empty text. Nothing when it
    /// leads to no text, which is the record's fault rather than this file's.
    std::optional<std::string> read(std::string_view pointer) const;
    std::string append(std::string_view text);

    /// The text as it will be read back.
    static std::string storable(std::string_view text);

private:
    std::uint32_t blockCount() const;
    bool endsInsideAText() const;
    /// Writes the blocks from the first one on, and the number of the next free block.
    std::string place(std::uint32_t first, std::string_view blocks);

    HostFile file_;
    std::uint32_t nextFree_ = 0; ///< As this object last read or wrote it.
};

} // namespace kv::engine
