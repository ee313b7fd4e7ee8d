// The dialog behind "Setup...": a printer's paper and, for one that writes files, their folder.
#pragma once

#include "platform/print/printers.h"
#include "platform/window/message.h"

namespace kv {

constexpr std::string_view PrinterSetupCaption = "PrSetup";

/// True once the settings have been stored.
bool OpenPrinterSettingsDialog(Window owner, const Printer& printer);
/// For a choice that could not be stored.
void ShowPrinterSetupFailure(Window owner);

} // namespace kv
