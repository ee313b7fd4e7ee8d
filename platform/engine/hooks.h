// The two ways in which the engine calls back into the program. Either may dispatch messages, and whatever
// runs then may use any table. So each open table's place and unwritten changes are set aside meanwhile, and
// the interrupted code finds them as it left them.
#pragma once

#include "platform/engine/engine.h"

namespace kv::engine {

void Report(const EngineSettings& settings, const std::string& problem);
/// For a lock of the table of that name. False when the wait is given up.
bool WaitForLock(EngineSettings& settings, const std::string& table);

} // namespace kv::engine
