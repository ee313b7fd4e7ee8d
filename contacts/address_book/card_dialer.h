#pragma once

#include "platform/window/message.h"
#include "shell/data/records.h"

namespace kv::contacts {

/// Dials one of the card's numbers.
void OpenCardDialer(Window owner, const CardRecord& card);

} // namespace kv::contacts
