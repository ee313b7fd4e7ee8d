#include "platform/system/charset.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdio>

namespace kv {
namespace {

// 0x80 to 0x9F, the only codes that differ from Unicode. The five unassigned ones stand for themselves.
constexpr unsigned FirstSpecial = 0x80;
constexpr std::array<char32_t, 32> Specials = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

template <typename Number>
Number LeadingNumber(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    if (text.starts_with('+'))
        text.remove_prefix(1);
    Number number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

} // namespace

char32_t ToUnicode(char character) {
    const unsigned code = static_cast<unsigned char>(character);
    return code - FirstSpecial < Specials.size() ? Specials[code - FirstSpecial] : code;
}

std::optional<char> FromUnicode(char32_t code) {
    if (code <= 0xFF && code - FirstSpecial >= Specials.size())
        return static_cast<char>(code);
    const auto* special = std::find(Specials.begin(), Specials.end(), code);
    if (special == Specials.end())
        return std::nullopt;
    return static_cast<char>(FirstSpecial + (special - Specials.begin()));
}

std::string ToUtf8(std::string_view text) {
    std::string utf8;
    for (const char character : text) {
        const char32_t code = ToUnicode(character);
        if (code < 0x80) {
            utf8 += character;
            continue;
        }
        if (code < 0x800) {
            utf8 += static_cast<char>(0xC0 | code >> 6);
        } else {
            utf8 += static_cast<char>(0xE0 | code >> 12);
            utf8 += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        }
        utf8 += static_cast<char>(0x80 | (code & 0x3F));
    }
    return utf8;
}

std::optional<std::string> FromUtf8(std::string_view utf8) {
    std::string text;
    for (std::size_t at = 0; at < utf8.size();) {
        const unsigned lead = static_cast<unsigned char>(utf8[at++]);
        const int following = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : 2;
        char32_t code = following == 0 ? lead : lead & (0x3FU >> following);
        for (int count = 0; count < following && at < utf8.size(); ++count)
            code = code << 6 | (utf8[at++] & 0x3F);
        const std::optional<char> character = FromUnicode(code);
        if (!character)
            return std::nullopt;
        text += *character;
    }
    // Whatever was not well-formed does not survive the way back.
    return ToUtf8(text) == utf8 ? std::optional(text) : std::nullopt;
}

char UpperCase(char character) {
    const unsigned code = static_cast<unsigned char>(character);
    if ((code >= 'a' && code <= 'z') || (code >= 0xE0 && code <= 0xFE && code != 0xF7))
        return static_cast<char>(code - 0x20);
    if (code == 0x9A || code == 0x9C || code == 0x9E)
        return static_cast<char>(code - 0x10);
    return code == 0xFF ? '\x9F' : character;
}

std::string UpperCase(std::string_view text) {
    std::string upper(text);
    for (char& character : upper)
        character = UpperCase(character);
    return upper;
}

bool EqualsNoCase(std::string_view left, std::string_view right) {
    return std::equal(left.begin(), left.end(), right.begin(), right.end(),
                      [](char one, char other) { return UpperCase(one) == UpperCase(other); });
}

std::string Format(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    std::string text(std::max(std::vsnprintf(nullptr, 0, format, arguments), 0), '\0');
    va_end(arguments);
    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    va_end(arguments);
    return text;
}

int LeadingInt(std::string_view text) {
    return LeadingNumber<int>(text);
}

double LeadingDouble(std::string_view text) {
    const auto number = LeadingNumber<double>(text);
    return std::isfinite(number) ? number : 0;
}

} // namespace kv
