// Reads ZIP archives whose members are stored, shrunk, reduced or imploded. It writes no files.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct zip;

namespace kv {

struct ZipMember {
    std::uint64_t index = 0;
    /// As the archive has it, so it may be anything.
    std::string name;
    bool isLink = false;
};

enum class ZipError { Damaged, Encrypted, UnknownMethod, TooLarge };

class ZipArchive {
public:
    /// A member is unpacked in memory, and a few bytes can claim to be gigabytes.
    static constexpr std::uint64_t LargestMember = std::uint64_t{512} << 20;

    explicit ZipArchive(std::string_view path);

    /// False when the file is missing or is no sound archive.
    bool isOpen() const { return archive_ != nullptr; }
    std::vector<ZipMember> members() const;
    /// The member's bytes, which have passed their CRC.
    std::variant<std::string, ZipError> read(const ZipMember& member) const;

private:
    std::unique_ptr<zip, void (*)(zip*)> archive_;
};

} // namespace kv
