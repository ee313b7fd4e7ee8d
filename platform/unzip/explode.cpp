// Imploding writes literals and repeats from a sliding window, in Shannon-Fano codes.
#include "platform/unzip/bit_stream.h"
#include "platform/unzip/decoders.h"

#include <array>
#include <vector>

namespace kv::unzip {
namespace {

constexpr unsigned LiteralCount = 256;
constexpr unsigned MatchSymbolCount = 64;

// Codes of equal length are told apart only by the order of their symbols, so no code is stored.
class CodeTree {
public:
    /// The tree is stored as runs of symbols whose codes are equally long.
    CodeTree(BitReader& input, unsigned symbolCount) {
        unsigned symbol = 0;
        // Each run is one byte: 0x12 has 2 in its low half for codes of 3 bits, and 1 in its high
        // half for two symbols.
        for (unsigned runs = input.read(8) + 1; runs > 0; --runs) {
            std::vector<unsigned>& symbols = symbolsByLength_[input.read(4)];
            for (unsigned run = input.read(4) + 1; run > 0; --run)
                symbols.push_back(symbol++);
        }
        if (symbol != symbolCount)
            input.fail();
    }

    /// With their bits inverted the codes count upwards, the shortest first.
    unsigned decode(BitReader& input) const {
        std::size_t place = 0;
        for (const std::vector<unsigned>& symbols : symbolsByLength_) {
            // With one code of 1 bit and two of 2 bits, input 1 gives place 0, the short code.
            // Input 0 gives place 1, which is past it; less that one symbol it is 0, and a
            // following 1 keeps it 0, the first longer code.
            place = place * 2 + (input.read(1) ^ 1);
            if (place < symbols.size())
                return symbols[place];
            place -= symbols.size();
        }
        input.fail();
        return 0;
    }

private:
    std::array<std::vector<unsigned>, 16> symbolsByLength_;
};

} // namespace

std::optional<std::string> Explode(std::string_view packed, std::size_t size, ImplodeVariant variant) {
    BitReader input(packed);
    std::optional<CodeTree> literals;
    if (variant.codedLiterals)
        literals.emplace(input, LiteralCount);
    // The trees stand in the data in this order, literals first if present, so these declarations
    // must not be swapped.
    const CodeTree lengths(input, MatchSymbolCount);
    const CodeTree distances(input, MatchSymbolCount);
    // With the 6 bits from the tree this makes 13 or 12 bits, for distances up to 8192 or 4096.
    const int plainDistanceBits = variant.largeWindow ? 7 : 6;
    const unsigned shortestMatch = variant.codedLiterals ? 3 : 2;

    std::string output;
    while (output.size() < size && input.isGood()) {
        if (input.read(1) == 1) {
            output += static_cast<char>(literals ? literals->decode(input) : input.read(8));
            continue;
        }
        unsigned distance = input.read(plainDistanceBits);
        distance |= distances.decode(input) << plainDistanceBits;
        unsigned length = lengths.decode(input);
        // The highest symbol, 63, says that another byte adds to the length.
        if (length == MatchSymbolCount - 1)
            length += input.read(8);
        CopyMatch(output, distance + 1, length + shortestMatch, size);
    }
    return input.isGood() ? std::optional(std::move(output)) : std::nullopt;
}

} // namespace kv::unzip
