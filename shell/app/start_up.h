#pragma once

namespace kv::shell {

/// The whole run of the program: start-up, the message loop and the exit. Answers the exit status.
int WinMain();

} // namespace kv::shell
