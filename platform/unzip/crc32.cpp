/*
 * Computes the CRC-32 that ZIP keeps for each member, byte by byte, from a table built at compile
 * time.
 */
#include "platform/unzip/decoders.h"

#include <array>

namespace kv::unzip {
namespace {

constexpr std::uint32_t Polynomial = 0xEDB88320;

constexpr auto Remainders = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
        std::uint32_t remainder = byte;
        for (int bit = 0; bit < 8; ++bit)
            remainder = (remainder >> 1) ^ ((remainder & 1) != 0 ? Polynomial : 0);
        table[byte] = remainder;
    }
    return table;
}();

} // namespace

std::uint32_t Crc32(std::string_view bytes) {
    // With the bits inverted here and again at the end, empty input gives 0.
    std::uint32_t crc = ~0U;
    for (const char byte : bytes)
        crc = (crc >> 8) ^ Remainders[static_cast<unsigned char>(crc ^ byte)];
    return ~crc;
}

} // namespace kv::unzip
