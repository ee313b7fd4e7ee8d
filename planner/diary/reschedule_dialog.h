// The dialog that moves a single appointment to another date and time.
#pragma once

#include "planner/model/slots.h"
#include "platform/window/message.h"

namespace kv::planner {

/// Does nothing for a free slot or a series.
void OpenRescheduleDialog(Window owner, const Slot& slot);

} // namespace kv::planner
