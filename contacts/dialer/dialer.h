// The keypad dialer.
#pragma once

#include "platform/window/message.h"

namespace kv::contacts {

void OpenDialer(Window owner);

} // namespace kv::contacts
