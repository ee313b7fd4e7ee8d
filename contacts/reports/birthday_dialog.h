// The birthdays and anniversaries of today and tomorrow, shown at the first start of a day.
#pragma once

#include "platform/window/message.h"

namespace kv::contacts {

/// Shows nothing when there are none, or the check is switched off.
void OpenBirthdayListDialog(Window owner);

} // namespace kv::contacts
