#pragma once

#include "platform/window/window.h"

namespace kv::shell {

void RegisterProgressBarClass();

/// The full reorganization behind its progress bar.
void ReorganizeTablesDialog(Window owner);
void RunLightReorganization();

} // namespace kv::shell
