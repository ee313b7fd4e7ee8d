// Reducing has two layers: repeats are written behind an escape byte, and each byte of the result is
// then written as its place among the likely followers of the byte before it.
#include "platform/unzip/bit_stream.h"
#include "platform/unzip/decoders.h"

#include <array>
#include <bit>
#include <vector>

namespace kv::unzip {
namespace {

constexpr unsigned Escape = 144;
constexpr unsigned ShortestMatch = 3;
constexpr int FollowerCountBits = 6;

class FollowerReader {
public:
    explicit FollowerReader(BitReader& input) : input_(input) {
        for (auto set = followers_.rbegin(); set != followers_.rend(); ++set) {
            set->resize(input_.read(FollowerCountBits));
            for (unsigned& follower : *set)
                follower = input_.read(8);
        }
    }

    unsigned next() {
        const std::vector<unsigned>& set = followers_[last_];
        if (set.empty() || input_.read(1) == 1)
            return last_ = input_.read(8);
        const unsigned place = input_.read(std::max<int>(std::bit_width(set.size() - 1), 1));
        if (place < set.size())
            return last_ = set[place];
        input_.fail();
        return 0;
    }

private:
    BitReader& input_;
    std::array<std::vector<unsigned>, 256> followers_;
    unsigned last_ = 0;
};

} // namespace

std::optional<std::string> Unreduce(std::string_view packed, std::size_t size, int factor) {
    BitReader input(packed);
    FollowerReader bytes(input);
    // The byte after the escape holds the top of the distance above the length.
    const int lengthBits = 8 - factor;
    const unsigned lengthMask = (1U << lengthBits) - 1;
    std::string output;
    while (output.size() < size && input.isGood()) {
        const unsigned byte = bytes.next();
        const unsigned match = byte == Escape ? bytes.next() : 0;
        if (match == 0) {
            output += static_cast<char>(byte);
            continue;
        }
        unsigned length = match & lengthMask;
        if (length == lengthMask)
            length += bytes.next();
        const unsigned distance = (match >> lengthBits << 8) + bytes.next() + 1;
        CopyMatch(output, distance, length + ShortestMatch, size);
    }
    return input.isGood() ? std::optional(std::move(output)) : std::nullopt;
}

} // namespace kv::unzip
