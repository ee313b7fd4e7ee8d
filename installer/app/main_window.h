#pragma once

namespace kv::installer {

/// The whole installer. Its installation disk is the current directory.
int WinMain();

} // namespace kv::installer
