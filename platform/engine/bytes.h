// Little-endian numbers, as all four file formats store them.
#pragma once

#include <cstdint>

namespace kv::engine {

// Without the unsigned casts a byte from 0x80 up would spread its sign over the other. The bytes
// 34 12 give 0x1234.
inline std::uint16_t Load16(const char* at) {
    return static_cast<unsigned char>(at[0]) | static_cast<unsigned char>(at[1]) << 8;
}

inline std::uint32_t Load32(const char* at) {
    // Widened first, since a 16-bit value would be shifted as a signed int.
    return Load16(at) | static_cast<std::uint32_t>(Load16(at + 2)) << 16;
}

inline void Store16(char* at, std::uint32_t value) {
    at[0] = static_cast<char>(value);
    at[1] = static_cast<char>(value >> 8);
}

inline void Store32(char* at, std::uint32_t value) {
    Store16(at, value);
    Store16(at + 2, value >> 16);
}

} // namespace kv::engine
