// "Print Formats": everything that the address book prints. The dialog stays open after each print.
#pragma once

#include "contacts/model/card_files.h"
#include "platform/window/message.h"

namespace kv::contacts {

void OpenPrintFormats(Window owner, const CardSource& source);

} // namespace kv::contacts
