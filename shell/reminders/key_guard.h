// A reminder comes up unasked, perhaps in the middle of a word. Its focus therefore starts on a window that
// swallows letters, Space and Enter, and every other key too until the typing has stopped for a moment. After
// that, Tab leads on to the buttons and Alt with a mnemonic presses one.
#pragma once

namespace kv::shell {

void RegisterKeyGuardClass();

} // namespace kv::shell
