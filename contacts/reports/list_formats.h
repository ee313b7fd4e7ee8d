// The choice between two forms of a list. The dialog stays open after each print.
#pragma once

#include "platform/window/message.h"
#include "shell/data/filters.h"

namespace kv::contacts {

/// For the phone list.
void ChoosePrintFormat(Window owner);
/// For the follow-ups that are marked, or that the filter's search finds.
void ChoosePrintFormat(Window owner, const FollowUpFilter& filter);

} // namespace kv::contacts
