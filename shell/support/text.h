// Small routines on texts. A blank is the space character and nothing else.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace kv {

std::string TrimRight(std::string_view text);
std::string TrimLeft(std::string_view text);
std::string Trim(std::string_view text);
/// Empty, or nothing but blanks.
bool IsBlank(std::string_view text);
bool IsDigit(char character);
/// Empty, or nothing but digits.
bool IsAllDigits(std::string_view text);
/// A longer text stays as it is.
std::string PadRight(std::string_view text, char fill, std::size_t length);
std::string CollapseBlanksAfterFirstWord(std::string_view text);
/// The first word of at least three characters; empty when there is none.
std::string ExtractFirstLongWord(std::string_view text);
bool ContainsNoCase(std::string_view text, std::string_view part);

/// Cuts a file name at its last ".", unless that is its first character.
std::string StripExtension(std::string_view path);
/// "12.500" gives "12.5" and "12.000" gives "12.0"; a number without a point stays.
std::string StripTrailingZeros(std::string_view number);
/// What stands before the first comma, with letters as their keypad digits and without punctuation.
std::string ConvertPhoneLettersToDigits(std::string_view number);

/// How many characters from the text's start fit the width.
std::size_t FitTextToWidth(std::string_view text, int width,
                           const std::function<int(std::string_view)>& measure);

/// The stored form of a password, blind to case. It hides it from a casual look, no more.
std::string EncodePassword(std::string_view password);
/// What is stored while there is no password: the code of six blanks.
std::string NoPasswordCode();

} // namespace kv
