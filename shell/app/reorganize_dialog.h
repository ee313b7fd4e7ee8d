#pragma once

#include "platform/window/window.h"

namespace kv::shell {

void RegisterProgressBarClass();

/// The full reorganization behind its progress bar. False when the session ended before it could run.
bool ReorganizeTablesDialog(Window owner);
void RunLightReorganization();

} // namespace kv::shell
