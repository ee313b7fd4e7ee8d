#pragma once

#include "platform/window/window.h"

namespace kv::shell {

/// True once a new password is saved.
bool OpenPasswordDialog(Window owner);

} // namespace kv::shell
