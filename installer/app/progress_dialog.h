#pragma once

#include "installer/model/installation.h"
#include "platform/window/dialog.h"

namespace kv::installer {

void RegisterTickBlockClass();

/// Runs the installation behind a progress bar until it is complete, fails or is cancelled. `onStep` is
/// called before each step is put on the screen.
std::optional<InstallFailure> RunInstallation(Window owner, Installation& installation,
                                              const std::function<void()>& onStep);

} // namespace kv::installer
