// Shrinking is LZW in which the packer says when codes grow wider and when the dictionary is thinned out.
#include "platform/unzip/bit_stream.h"
#include "platform/unzip/decoders.h"

#include <bitset>
#include <vector>

namespace kv::unzip {
namespace {

constexpr int FirstWidth = 9;
constexpr int LastWidth = 13;
constexpr unsigned CodeCount = 1U << LastWidth;
constexpr unsigned ControlCode = 256;
constexpr unsigned FirstStringCode = 257;

enum Control { Widen = 1, DropLeaves = 2 };

class Dictionary {
public:
    /// The string of a code, which also completes the entry that follows from the code before it.
    /// Empty for a code that stands for nothing.
    std::string take(unsigned code) {
        while (free_ < CodeCount && used_[free_])
            ++free_;
        const bool grows = previous_ && free_ < CodeCount;
        if (grows) {
            // The code may build on this very entry; then its string begins as the previous one did.
            entries_[free_] = {*previous_, previousStart_};
            used_.set(free_);
        }
        std::string text = spell(code);
        previous_ = code;
        previousStart_ = text[0];
        if (grows)
            entries_[free_].last = text[0];
        return text;
    }

    /// Frees every code that no other builds on.
    void dropLeaves() {
        std::bitset<CodeCount> prefixes;
        for (unsigned code = FirstStringCode; code < CodeCount; ++code) {
            if (used_[code])
                prefixes.set(entries_[code].prefix);
        }
        used_ &= prefixes;
        free_ = FirstStringCode;
    }

private:
    struct Entry {
        unsigned prefix = 0;
        char last = 0;
    };

    std::string spell(unsigned code) const {
        std::string text;
        for (; code >= FirstStringCode; code = entries_[code].prefix) {
            const bool runsInCircles = text.size() > CodeCount;
            if (!used_[code] || runsInCircles)
                return "";
            text += entries_[code].last;
        }
        text += static_cast<char>(code);
        std::reverse(text.begin(), text.end());
        return text;
    }

    std::vector<Entry> entries_{CodeCount};
    std::bitset<CodeCount> used_;
    unsigned free_ = FirstStringCode;
    std::optional<unsigned> previous_;
    char previousStart_ = 0;
};

} // namespace

std::optional<std::string> Unshrink(std::string_view packed, std::size_t size) {
    BitReader input(packed);
    Dictionary dictionary;
    std::string output;
    int width = FirstWidth;
    while (output.size() < size && input.isGood()) {
        if (const unsigned code = input.read(width); code != ControlCode) {
            const std::string text = dictionary.take(code);
            if (text.empty())
                input.fail();
            output.append(text, 0, size - output.size());
        } else if (const unsigned control = input.read(width); control == Widen && width < LastWidth) {
            ++width;
        } else if (control == DropLeaves) {
            dictionary.dropLeaves();
        } else {
            input.fail();
        }
    }
    return input.isGood() ? std::optional(std::move(output)) : std::nullopt;
}

} // namespace kv::unzip
