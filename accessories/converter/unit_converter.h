#pragma once

namespace kv::accessories {

/// The tool that converts units and currencies. It shows its calculator first.
void OpenUnitConverter();

} // namespace kv::accessories
