/*
 * Builds the dialer's number and description side by side. Two flags carry state from one call to
 * the next: whether typed digits still go on the end, and whether the dash in a stored number
 * could be mistaken for the end of a code.
 */
#include "contacts/model/dialer_display.h"

namespace kv::contacts {
namespace {

constexpr std::size_t LongestTypedNumber = 25;
constexpr char CodeEnd = '-';

bool HasDash(const std::string& number) {
    return number.find(CodeEnd) != std::string::npos;
}

void EmptyLines(DialerDisplay& display) {
    display.number.clear();
    display.description.clear();
}

} // namespace

void AppendDialDigit(DialerDisplay& display, char digit) {
    if (!display.typing)
        EmptyLines(display);
    display.typing = true;
    if (display.number.size() < LongestTypedNumber)
        display.number += digit;
}

void RemoveDialDigit(DialerDisplay& display) {
    if (!display.number.empty())
        display.number.pop_back();
}

void TakeStoredNumber(DialerDisplay& display, const DialListEntry& entry) {
    display.storedNumberHadDash = HasDash(entry.number);
    if (entry.number.empty())
        return;
    // A trailing dash is a code waiting for its number: "212-" and "5551234" give "212-5551234",
    // while "555-1234" replaces the code.
    if (!display.number.ends_with(CodeEnd) || display.storedNumberHadDash)
        EmptyLines(display);
    display.number += entry.number;
    display.description += entry.name;
    display.typing = false;
}

void TakeDialingCode(DialerDisplay& display, const DialListEntry& code) {
    if (code.number.empty())
        return;
    // A stored "555-1234" becomes "212-555-1234"; the flag is then cleared, so a second code
    // starts over.
    const bool goesInFront =
        (!display.number.empty() && !HasDash(display.number)) || display.storedNumberHadDash;
    if (goesInFront)
        display.storedNumberHadDash = false;
    else
        EmptyLines(display);
    display.number = code.number + CodeEnd + display.number;
    display.description = code.name + CodeEnd + display.description;
    display.typing = !goesInFront;
}

} // namespace kv::contacts
