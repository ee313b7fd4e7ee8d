// Text inside Korvane and its tables is Windows-1252; the host speaks Unicode.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kv {

char32_t ToUnicode(char character);
std::optional<char> FromUnicode(char32_t code);

std::string ToUtf8(std::string_view text);
/// Nothing when the text holds a character that Windows-1252 lacks.
std::optional<std::string> FromUtf8(std::string_view utf8);

/// Accented letters included.
char UpperCase(char character);
std::string UpperCase(std::string_view text);
bool EqualsNoCase(std::string_view left, std::string_view right);

/// As printf, without a length limit.
[[gnu::format(printf, 1, 2)]] std::string Format(const char* format, ...);

/// The number that the text begins with, after any blanks; 0 when there is none.
int LeadingInt(std::string_view text);
double LeadingDouble(std::string_view text);

} // namespace kv
