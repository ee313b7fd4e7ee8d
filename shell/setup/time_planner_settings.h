#pragma once

#include "platform/window/window.h"

namespace kv::shell {

/// The working day, the slot length, the weekly days off and how long appointments are kept. True once saved.
bool OpenTimePlannerSetupDialog(Window owner);

} // namespace kv::shell
