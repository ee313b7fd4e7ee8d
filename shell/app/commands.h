#pragma once

#include <string_view>

namespace kv::shell {

/// Beside the program.
constexpr std::string_view HelpFile = "KVHELP.HLP";

/// Carries out a command of the main menu or the tool bar.
void RunMainCommand(int command);

} // namespace kv::shell
