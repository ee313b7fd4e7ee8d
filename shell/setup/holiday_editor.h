// The dialog that lists the holidays or the events, and inserts, changes and deletes them.
#pragma once

#include "platform/window/message.h"

namespace kv::shell {

/// False when the table cannot be opened.
bool OpenHolidayEventEditor(Window owner);

} // namespace kv::shell
