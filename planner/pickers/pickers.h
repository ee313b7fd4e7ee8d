// Picking a task or a follow-up to copy into a free slot of the diary. The entry itself is only read.
#pragma once

#include "planner/model/appointments.h"
#include "platform/window/window.h"

namespace kv::planner {

/// Offers the tasks that are not done. Nothing after Cancel.
std::optional<AppointmentDetails> OpenToDoPicker(Window owner);
/// Offers the follow-ups that have a due date. Nothing after Cancel.
std::optional<AppointmentDetails> OpenFollowUpPicker(Window owner);

} // namespace kv::planner
