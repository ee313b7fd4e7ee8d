// The dialog that enters an appointment into a free slot, or changes the one that a slot holds.
#pragma once

#include "planner/model/slots.h"
#include "platform/window/message.h"

namespace kv::planner {

void EditAppointmentDialog(Window owner, const Slot& slot);

} // namespace kv::planner
