#pragma once

#include "platform/window/window.h"

namespace kv::shell {

/// The modem and the dialing codes. True once saved.
bool OpenDialerSetupDialog(Window owner);

} // namespace kv::shell
