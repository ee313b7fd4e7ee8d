#pragma once

#include "platform/engine/engine.h"
#include "platform/window/window.h"

namespace kv::accessories {

/// Asks for a currency pair and adds it. Answers its record, or that of the pair it duplicates; 0 on Cancel.
RecordNumber OpenNewCurrencyDialog(Window owner);

} // namespace kv::accessories
