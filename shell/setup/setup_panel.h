// The setup tool: a small panel whose five choices each run a settings dialog.
#pragma once

namespace kv::shell {

void OpenSetupPanel();

} // namespace kv::shell
