#pragma once

namespace kv::accessories {

/// The tool with the home clock and four city clocks.
void OpenWorldTime();

} // namespace kv::accessories
