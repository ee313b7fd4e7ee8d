/*
 * Packs text by shrinking, reducing and imploding, so that the decoders have something to unpack.
 * Each packer sends its result through a BitWriter, which fills bytes from the lowest bit. Reduce
 * and Implode share the search for repeats in FindMatch. Reduce first turns repeats into escape
 * sequences and then codes the resulting bytes by their predecessors, while Implode writes repeats
 * directly, with ShannonFano codes for their parts.
 */
#include "tests/platform/unzip/packers.h"

#include <algorithm>
#include <array>
#include <bit>
#include <deque>
#include <map>
#include <numeric>
#include <set>
#include <utility>
#include <vector>

namespace kv::test {
namespace {

struct Match {
    std::size_t distance = 0;
    std::size_t length = 0;
};

/// The nearest place in the window where the next four bytes stood before.
Match FindMatch(std::string_view text, std::size_t at, std::size_t window, std::size_t longest) {
    const std::size_t begin = at - std::min(at, window);
    // The searched part ends three bytes past the current place, so a match may overlap it but not
    // start at it. In aaaaa at place 1 this finds place 0, with distance 1 and length 4. The last
    // such place wins, being the nearest.
    const std::size_t found = text.substr(begin, at - begin + 3).rfind(text.substr(at, 4));
    // Near the end fewer than four bytes are left to search for, and what was found does not
    // count. A length of 0 tells the caller that there is no match.
    if (at + 4 > text.size() || found == std::string_view::npos)
        return {};
    Match match{.distance = at - begin - found};
    while (match.length < longest && at + match.length < text.size() &&
           text[at + match.length] == text[at + match.length - match.distance])
        ++match.length;
    return match;
}

/// Codes are dealt out from the longest to the shortest, and within one length from the last symbol.
class ShannonFano {
public:
    /// A quarter of the symbols, the second, gets short codes and half of them get long ones.
    ShannonFano(BitWriter& output, unsigned symbolCount) : output_(output), codes_(symbolCount) {
        const int even = std::countr_zero(symbolCount);
        // The table starts with its number of bytes less one. Each byte then covers 16 symbols:
        // the high half is the run less one, the low half the code length less one. For 64 symbols
        // that is 3, F5, F4, F6, F6.
        output.write(symbolCount / 16 - 1, 8);
        for (const int length : {even, even - 1, even + 1, even + 1}) {
            lengths_.insert(lengths_.end(), symbolCount / 4, length);
            for (unsigned run = 0; run < symbolCount / 64; ++run)
                output.write(0xF0 + length - 1, 8);
        }
        unsigned code = 0;
        // Codes are kept at the top of 16 bits, so a code of length n advances the counter by
        // 2^(16-n). For 64 symbols, 32 codes of 7 bits, 16 of 6 and 16 of 5 use up the range
        // exactly.
        for (int length = 16; length > 0; --length) {
            for (unsigned symbol = symbolCount; symbol-- > 0;) {
                if (lengths_[symbol] == length)
                    codes_[symbol] = std::exchange(code, code + (1U << (16 - length)));
            }
        }
    }

    void write(std::size_t symbol) {
        for (int bit = 0; bit < lengths_[symbol]; ++bit)
            output_.write(codes_[symbol] >> (15 - bit), 1);
    }

private:
    BitWriter& output_;
    std::vector<int> lengths_;
    std::vector<unsigned> codes_;
};

std::string EscapeRepeats(std::string_view text, int factor) {
    constexpr char Escape = '\x90';
    const std::size_t mask = 0xFF >> factor;
    std::string escaped;
    for (std::size_t at = 0; at < text.size();) {
        const Match match = FindMatch(text, at, 256U << factor, mask + 255 + 3);
        if (match.length == 0) {
            escaped += text[at];
            if (text[at++] == Escape)
                escaped += '\0';
            continue;
        }
        const std::size_t length = match.length - 3;
        // The upper bits of the distance share this byte with the length. With factor 1, distance
        // 300 and length 200 give 255 (1 above, 127 below), then 197 - 127 = 70, then the low byte
        // of 299, 43.
        escaped += {Escape, char((match.distance - 1) >> 8 << (8 - factor) | std::min(length, mask))};
        if (length >= mask)
            escaped += char(length - mask);
        escaped += char(match.distance - 1);
        at += match.length;
    }
    return escaped;
}

} // namespace

void BitWriter::write(std::size_t value, int count) {
    for (int bit = 0; bit < count; ++bit, ++written_) {
        // Adds a zero byte whenever the one before is full, so the last byte is the one being
        // filled.
        bytes.resize(written_ / 8 + 1);
        bytes.back() |= char((value >> bit & 1) << written_ % 8);
    }
}

std::string Shrink(std::string_view text) {
    BitWriter output;
    int width = 9;
    const auto control = [&](unsigned what) {
        output.write(256, width);
        output.write(what, width);
    };
    const auto emit = [&](unsigned code) {
        // Tells the decoder to widen its codes, in the old width, until this code fits. The width
        // never shrinks again.
        for (; code >> width != 0; ++width)
            control(1);
        output.write(code, width);
    };

    std::map<std::pair<unsigned, char>, unsigned> codes;
    std::deque<unsigned> free(8192 - 257);
    std::iota(free.begin(), free.end(), 257);
    // Throws for an empty text, so callers must pass at least one character.
    unsigned current = static_cast<unsigned char>(text.at(0));
    for (const char character : text.substr(1)) {
        if (const auto known = codes.find({current, character}); known != codes.end()) {
            current = known->second;
            continue;
        }
        // Sent before any clearing, while the code still has the meaning the decoder knows. For
        // abababab the codes are 97, 98, 257, 259, 98.
        emit(current);
        if (free.empty()) {
            control(2);
            std::set<unsigned> prefixes;
            for (const auto& [key, code] : codes)
                prefixes.insert(key.first);
            // Frees the codes that no other code builds on. The comparison with 0 holds for each
            // of them, as they start at 257, and merely lets one expression free and erase.
            std::erase_if(codes, [&](const auto& entry) {
                return !prefixes.contains(entry.second) && free.emplace_back(entry.second) != 0;
            });
            // New codes take the lowest free number, and the decoder must arrive at the same one.
            std::sort(free.begin(), free.end());
        }
        codes[{current, character}] = free.front();
        free.pop_front();
        current = static_cast<unsigned char>(character);
    }
    emit(current);
    return output.bytes;
}

std::string Reduce(std::string_view text, int factor) {
    // The leading zero serves as predecessor of the first byte and is not itself written.
    const std::string escaped = '\0' + EscapeRepeats(text, factor);
    std::array<std::string, 256> followers;
    for (std::size_t at = 1; at < escaped.size(); ++at) {
        const unsigned char before = escaped[at - 1];
        // The limit depends on the byte, from 0 to 32, so that sets of many sizes occur. Bytes 0,
        // 33 and 66 get empty ones.
        if (followers[before].size() < before % 33U &&
            followers[before].find(escaped[at]) == std::string::npos)
            followers[before] += escaped[at];
    }

    BitWriter output;
    // The sets go out from byte 255 down to 0.
    for (auto set = followers.rbegin(); set != followers.rend(); ++set) {
        output.write(set->size(), 6);
        for (const char follower : *set)
            output.write(follower, 8);
    }
    for (std::size_t at = 1; at < escaped.size(); ++at) {
        const std::string& set = followers[static_cast<unsigned char>(escaped[at - 1])];
        const std::size_t place = set.find(escaped[at]);
        // An empty set needs no flag, since only a plain byte can follow.
        if (!set.empty())
            output.write(place == std::string::npos, 1);
        if (place == std::string::npos)
            output.write(escaped[at], 8);
        else
            output.write(place, set.size() <= 2 ? 1 : std::countr_zero(std::bit_ceil(set.size())));
    }
    return output.bytes;
}

std::string Implode(std::string_view text, unzip::ImplodeVariant variant) {
    BitWriter output;
    std::optional<ShannonFano> literals;
    if (variant.codedLiterals)
        literals.emplace(output, 256);
    ShannonFano lengths(output, 64);
    ShannonFano distances(output, 64);
    const int plainBits = variant.largeWindow ? 7 : 6;
    const std::size_t shortest = variant.codedLiterals ? 3 : 2;

    for (std::size_t at = 0; at < text.size();) {
        const Match match = FindMatch(text, at, 64U << plainBits, shortest + 63 + 255);
        output.write(match.length == 0, 1);
        if (match.length > 0) {
            output.write(match.distance - 1, plainBits);
            // The distance is split: with 6 plain bits, 299 goes out as 43 plain and 4 coded. The
            // window of 64 times 2^plainBits keeps the coded part below 64.
            distances.write((match.distance - 1) >> plainBits);
            // 63 means that another byte follows. With a shortest match of 3, length 100 gives 63
            // and then 34.
            lengths.write(std::min<std::size_t>(match.length - shortest, 63));
            if (match.length - shortest >= 63)
                output.write(match.length - shortest - 63, 8);
        } else if (literals) {
            literals->write(static_cast<unsigned char>(text[at]));
        } else {
            output.write(text[at], 8);
        }
        at += std::max<std::size_t>(match.length, 1);
    }
    return output.bytes;
}

} // namespace kv::test
