#pragma once

namespace kv::shell {

/// Carries out a command of the main menu or the tool bar.
void RunMainCommand(int command);

} // namespace kv::shell
