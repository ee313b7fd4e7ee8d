// Builds ZIP archives byte by byte, so that a test can also build wrong ones.
#pragma once

#include "platform/unzip/decoders.h"

#include <vector>

namespace kv::test {

// One archive member as a test wants it described. With only a name and bytes it is a correct
// stored file, and the other fields override single claims, so that each can be made wrong by
// itself.
struct ZipEntry {
    static constexpr unsigned Encrypted = 1;
    static constexpr unsigned Link = 0120777;

    std::string name;
    std::string bytes;
    unsigned method = 0;
    /// What the archive holds, where that is not the bytes themselves.
    std::optional<std::string> packed;
    unsigned flags = 0;
    unsigned mode = 0100644;
    // The unpacked size to state in the headers; without it, the true one.
    std::optional<std::uint32_t> claimedSize;
};

inline std::string BuildZip(const std::vector<ZipEntry>& entries) {
    // Little-endian, and higher bits are dropped, so dword can pass its value on unmasked.
    const auto word = [](std::size_t value) { return std::string{char(value), char(value >> 8)}; };
    const auto dword = [&](std::size_t value) { return word(value) + word(value >> 16); };
    constexpr unsigned Version = 10;
    constexpr unsigned MadeOnUnix = 0x300;
    constexpr unsigned Time = 0x5E6A4800;

    std::string members;
    std::string directory;
    for (const ZipEntry& entry : entries) {
        const std::string packed = entry.packed.value_or(entry.bytes);
        // The same 26 bytes serve the local header and the directory. The CRC is that of the true
        // bytes, not of the packed ones.
        const std::string header = word(Version) + word(entry.flags) + word(entry.method) + dword(Time) +
                                   dword(unzip::Crc32(entry.bytes)) + dword(packed.size()) +
                                   dword(entry.claimedSize.value_or(entry.bytes.size())) +
                                   word(entry.name.size()) + word(0);
        // Must come before the member is appended, since the size of members is at this moment the
        // offset where it will start.
        directory += "PK\1\2" + word(MadeOnUnix + Version) + header + word(0) + dword(0) +
                     dword(entry.mode << 16) + dword(members.size()) + entry.name;
        members += "PK\3\4" + header + entry.name + packed;
    }
    return members + directory + "PK\5\6" + dword(0) + word(entries.size()) + word(entries.size()) +
           dword(directory.size()) + dword(members.size()) + word(0);
}

} // namespace kv::test
