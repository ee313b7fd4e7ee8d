// The three compression methods of early ZIP archives. Each decoder yields exactly `size` bytes, or
// nothing when the data is damaged.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kv::unzip {

std::optional<std::string> Unshrink(std::string_view packed, std::size_t size);

/// The factor is 1 to 4.
std::optional<std::string> Unreduce(std::string_view packed, std::size_t size, int factor);

struct ImplodeVariant {
    bool largeWindow = false;
    bool codedLiterals = false;
};
std::optional<std::string> Explode(std::string_view packed, std::size_t size, ImplodeVariant variant);

std::uint32_t Crc32(std::string_view bytes);

} // namespace kv::unzip
