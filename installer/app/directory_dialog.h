#pragma once

#include "platform/window/dialog.h"

namespace kv::installer {

struct InstallChoice {
    std::string targetDirectory;
    /// False for a user module.
    bool fullInstall = true;
};

/// Ends with a target directory that it has just made, or with nothing after Cancel.
std::optional<InstallChoice> AskInstallationDirectory(Window owner, bool network);

} // namespace kv::installer
