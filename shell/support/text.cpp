/*
 * These helpers take views and build their results as new strings, so a returned text never points
 * into the caller's. Most of the searches can answer npos, which is either tested against None or
 * turned into a valid position by arithmetic or std::min. Trim and NoPasswordCode are built from
 * their neighbours, and the phone and password routines share AsciiUpperCase.
 */
#include "shell/support/text.h"

#include "platform/system/charset.h"

#include <algorithm>

namespace kv {
namespace {

constexpr std::size_t None = std::string_view::npos;

// Characters outside a to z come back untouched, whatever UpperCase would make of them.
char AsciiUpperCase(char character) {
    return character >= 'a' && character <= 'z' ? UpperCase(character) : character;
}

bool IsControl(char character) {
    // The cast matters where char is signed: characters above 7F would be negative there and count
    // as control characters.
    return static_cast<unsigned char>(character) < ' ' || character == '\x7F';
}

} // namespace

std::string TrimRight(std::string_view text) {
    // With nothing but blanks the search gives npos, and npos + 1 wraps to 0, so the result is
    // empty.
    return std::string(text.substr(0, text.find_last_not_of(' ') + 1));
}

std::string TrimLeft(std::string_view text) {
    // substr throws when it starts beyond the end, so npos is brought down to the size for a blank
    // text.
    return std::string(text.substr(std::min(text.find_first_not_of(' '), text.size())));
}

std::string Trim(std::string_view text) {
    return TrimLeft(TrimRight(text));
}

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(' ') == None;
}

bool IsDigit(char character) {
    return character >= '0' && character <= '9';
}

bool IsAllDigits(std::string_view text) {
    return text.find_first_not_of("0123456789") == None;
}

std::string PadRight(std::string_view text, char fill, std::size_t length) {
    std::string padded(text);
    padded.resize(std::max(length, text.size()), fill);
    return padded;
}

std::string CollapseBlanksAfterFirstWord(std::string_view text) {
    const std::size_t blank = text.find(' ');
    if (blank == None)
        return std::string(text);
    // The first part keeps one blank and the second starts at that same blank, so TrimLeft removes
    // the whole run: "AB   C  D" gives "AB C  D".
    return std::string(text.substr(0, blank + 1)) + TrimLeft(text.substr(blank));
}

std::string ExtractFirstLongWord(std::string_view text) {
    constexpr std::size_t ShortestLongWord = 3;
    while (!text.empty()) {
        const std::string_view word = text.substr(0, text.find(' '));
        if (word.size() >= ShortestLongWord)
            return std::string(word);
        // The last word has no blank behind it; std::min keeps the step from passing the end.
        text.remove_prefix(std::min(word.size() + 1, text.size()));
    }
    return "";
}

bool ContainsNoCase(std::string_view text, std::string_view part) {
    return UpperCase(text).find(UpperCase(part)) != None;
}

std::string StripExtension(std::string_view path) {
    const std::size_t point = path.rfind('.');
    return std::string(point == 0 ? path : path.substr(0, point));
}

std::string StripTrailingZeros(std::string_view number) {
    const std::size_t point = number.find('.');
    if (point == None)
        return std::string(number);
    // In "12.000" the last character that is no zero is the point at 2, so the maximum is 3 and
    // four characters stay. For "12." the count exceeds the size and substr stops at the end.
    return std::string(number.substr(0, std::max(number.find_last_not_of('0'), point + 1) + 1));
}

std::string ConvertPhoneLettersToDigits(std::string_view number) {
    constexpr std::string_view KeypadAToZ = "22233344455566670778889990";
    std::string digits;
    for (const char character : number.substr(0, number.find(','))) {
        // Only A to Z may index the table: 'T' is 19 places after 'A' and gives 8. Digits and
        // control characters pass through, and the rest is dropped.
        const char upper = AsciiUpperCase(character);
        if (upper >= 'A' && upper <= 'Z')
            digits += KeypadAToZ[upper - 'A'];
        else if (IsDigit(character) || IsControl(character))
            digits += character;
    }
    return digits;
}

std::size_t FitTextToWidth(std::string_view text, int width,
                           const std::function<int(std::string_view)>& measure) {
    if (measure(text) <= width)
        return text.size();
    std::size_t fits = 0;
    std::size_t tooMany = text.size();
    // A binary search: the first fits characters are taken to fit, and the first tooMany are known
    // not to. It relies on a longer start never being narrower. A result of 0 has not been
    // measured.
    while (fits + 1 < tooMany) {
        const std::size_t middle = (fits + tooMany) / 2;
        (measure(text.substr(0, middle)) <= width ? fits : tooMany) = middle;
    }
    return fits;
}

std::string EncodePassword(std::string_view password) {
    // Stored passwords depend on this amount.
    int shift = 3;
    std::string code;
    // The shift grows by one with each character, so "ab" and "AB" both become "DF".
    for (const char character : password)
        code += static_cast<char>(AsciiUpperCase(character) + shift++);
    return code;
}

std::string NoPasswordCode() {
    return EncodePassword("      ");
}

} // namespace kv
