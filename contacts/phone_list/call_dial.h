// The dialog that dials a call of the phone list.
#pragma once

#include "platform/engine/engine.h"
#include "platform/window/message.h"

namespace kv::contacts {

/// The number that was dialed becomes the call's. The call is done once it has been placed or cleared.
void OpenCallDialDialog(Window owner, const TableHandle& calls, RecordNumber record);

} // namespace kv::contacts
