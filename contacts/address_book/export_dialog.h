#pragma once

#include "contacts/model/current_book.h"
#include "platform/window/message.h"

namespace kv::contacts {

/// Takes a book with a selection or a search under way.
void OpenAddressExport(Window owner, const CurrentBook& book);

} // namespace kv::contacts
