// The help window. There is one, and the program goes on working while it is open.
#pragma once

#include <string_view>

namespace kv {

enum HelpCommand {
    HELP_INDEX,      ///< Shows the contents.
    HELP_PARTIALKEY, ///< Opens the search, with the key as its word.
    HELP_QUIT,       ///< Closes the window.
};

/// A bare file name is looked for beside the program. A .TXT file is shown as it is. When the file is
/// missing or damaged, the window says so. Its icon is the picture "help".
void WinHelp(std::string_view file, HelpCommand command, std::string_view key = "");
bool IsHelpOpen();

} // namespace kv
