// Before every print job the user confirms the printer.
#pragma once

#include "platform/window/message.h"

namespace kv {

/// True for OK, which makes the chosen printer the default one and stores the choice of a left margin.
bool OpenPrinterSetupDialog(Window owner);
bool HasLeftMargin();

} // namespace kv
