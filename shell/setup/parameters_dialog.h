#pragma once

#include "platform/window/window.h"

namespace kv::shell {

/// The birthday check, the letter writer, the alternate phone and the local currency. True once saved.
bool OpenParametersDialog(Window owner);

} // namespace kv::shell
