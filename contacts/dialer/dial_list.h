// The lists behind the dialer's keys "Mem" and "LG".
#pragma once

#include "platform/window/message.h"
#include "shell/data/records.h"
#include "shell/data/tables.h"

namespace kv::contacts {

/// Lets the user keep the list, and answers the entry chosen from it; an empty one for none.
DialListEntry OpenDialList(Window owner, DialList kind);

} // namespace kv::contacts
