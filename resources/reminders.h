// The reminders of an appointment and of a call, and the dialog that puts a call off.
#pragma once

#include "resources/shared.h"

namespace kv {

/// Of the window that has a reminder's focus at first; see shell/reminders/key_guard.h.
constexpr std::string_view KeyGuardClass = "KeyGuard#kv";

namespace REMINDER {
enum Control { KeyGuard = 104, Title, Symbol, Snooze = 950, Clear, Time = 962, Subject };
DialogTemplate Dialog();
} // namespace REMINDER

/// It has REMINDER's KeyGuard, Title, Time and Subject too.
namespace REMINTELE {
enum Control { Symbol = 107, Note = 522, Hold, Clear, Dial = 553, Number = 960, Reason = 964 };
DialogTemplate Dialog();
} // namespace REMINTELE

namespace REMHOLD {
DialogTemplate Dialog();
}

} // namespace kv
