#pragma once

#include "platform/window/message.h"
#include "shell/support/times.h"

namespace kv::shell {

/// Asks for a time after that minute of the day and after the present one, and proposes five minutes after
/// the first. It can be left without one only when the day has none.
std::optional<TimeOfDay> OpenHoldCallDialog(Window owner, int limit);

} // namespace kv::shell
