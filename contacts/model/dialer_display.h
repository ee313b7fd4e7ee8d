// What the keypad dialer shows: a number, put together from typed digits, a stored number and a
// long-distance code, and the names that go with it.
#pragma once

#include "shell/data/records.h"

#include <string>

namespace kv::contacts {

struct DialerDisplay {
    std::string number;
    std::string description;
    /// Digits go on the end. Otherwise the number is finished, and the next digit starts a new one.
    bool typing = false;
    /// The last stored number held a "-" of its own, which is then no sign of a code.
    bool storedNumberHadDash = false;
};

void AppendDialDigit(DialerDisplay& display, char digit);
void RemoveDialDigit(DialerDisplay& display);

// An entry without a number means that none was chosen.

/// Follows a code that waits for its number; otherwise it takes the display over.
void TakeStoredNumber(DialerDisplay& display, const DialListEntry& entry);
/// Goes in front of a number that has no code yet, and of whatever follows a stored number with a "-" of its
/// own; otherwise it takes the display over and waits for one.
void TakeDialingCode(DialerDisplay& display, const DialListEntry& code);

} // namespace kv::contacts
