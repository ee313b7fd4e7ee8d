#pragma once

#include "contacts/model/current_book.h"
#include "platform/window/message.h"

namespace kv::contacts {

/// True when cards were found, which the book then shows.
bool OpenCardSearch(Window owner, CurrentBook& book);

} // namespace kv::contacts
