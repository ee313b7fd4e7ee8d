// How the phone list looks: a ruled page between two strips, with four columns.
#pragma once

#include "platform/engine/engine.h"
#include "platform/window/message.h"

namespace kv::contacts {

void LayOutPhoneList(Window dialog);
/// Always true.
bool DrawPhoneListItem(const TableHandle& calls, const DrawItem& item);

} // namespace kv::contacts
