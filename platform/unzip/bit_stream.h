// What the decoders share.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace kv::unzip {

/// Lowest bit first. Past the end it reads zeros and is no longer good.
class BitReader {
public:
    explicit BitReader(std::string_view bytes) : bytes_(bytes) {}

    bool isGood() const { return good_; }
    void fail() { good_ = false; }

    /// At most 16 bits.
    unsigned read(int count) {
        for (; held_ < count; held_ += 8) {
            if (bytes_.empty()) {
                fail();
                return 0;
            }
            bits_ |= unsigned{static_cast<unsigned char>(bytes_.front())} << held_;
            bytes_.remove_prefix(1);
        }
        const unsigned value = bits_ & ((1U << count) - 1);
        bits_ >>= count;
        held_ -= count;
        return value;
    }

private:
    std::string_view bytes_;
    unsigned bits_ = 0;
    int held_ = 0;
    bool good_ = true;
};

/// Repeats earlier output, but not beyond `size`. What lies before its beginning counts as zeros.
inline void CopyMatch(std::string& output, std::size_t distance, std::size_t length, std::size_t size) {
    for (const std::size_t end = std::min(output.size() + length, size); output.size() < end;)
        output += distance <= output.size() ? output[output.size() - distance] : '\0';
}

} // namespace kv::unzip
