/*
 * Turns a written phone number into a modem command in two steps. The first adds or drops prefixes
 * according to the settings and keeps the punctuation, since a leading "+" and the separators
 * steer it. The second reduces the result to bare digits behind the dial letters.
 */
#include "contacts/model/dial_string.h"

#include "platform/system/charset.h"
#include "shell/support/text.h"

#include <algorithm>

namespace kv::contacts {
namespace {

constexpr int LocalNumberDigits = 7;

std::string_view WithoutSeparator(std::string_view text) {
    return text.empty() || IsDigit(text.front()) ? text : text.substr(1);
}

std::string ReachFromHere(std::string_view number, const LoadedParameters& settings) {
    if (number.starts_with('+'))
        return settings.internationalPrefix + std::string(number.substr(1));
    if (std::count_if(number.begin(), number.end(), IsDigit) <= LocalNumberDigits)
        return std::string(number);
    // With area code 212, "(212) 555-1234" does not match as written, matches once the "(" is
    // skipped, and comes out as " 555-1234".
    for (const std::string_view start : {number, WithoutSeparator(number)}) {
        if (!settings.areaCode.empty() && start.starts_with(settings.areaCode))
            return std::string(WithoutSeparator(start.substr(settings.areaCode.size())));
    }
    // A blank long-distance prefix is trimmed away to nothing, which leaves the number as written.
    return TrimRight(std::string(1, settings.longDistancePrefix)) + std::string(number);
}

} // namespace

std::string BuildDialString(std::string_view number, const LoadedParameters& settings) {
    const std::string outsideLine = settings.pbxPrefix.empty() ? "" : settings.pbxPrefix + " ~ ";
    return outsideLine + ReachFromHere(number, settings) + '\r';
}

std::string BuildDialCommand(std::string_view dialString, char dialingMode) {
    // A carriage return inside a number would end the command and make the rest a second one.
    std::string digits = ConvertPhoneLettersToDigits(dialString);
    std::erase_if(digits, std::not_fn(IsDigit));
    return (UpperCase(dialingMode) == 'P' ? "ATDP" : "ATDT") + digits + '\r';
}

} // namespace kv::contacts
