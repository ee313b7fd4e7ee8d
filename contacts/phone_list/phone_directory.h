// The dialog that takes the person and the number of a new call from an address book.
#pragma once

#include "platform/window/message.h"
#include "shell/data/records.h"

#include <optional>

namespace kv::contacts {

/// Starts with the remembered book, or without one with the current book. Choosing another one remembers
/// that.
std::optional<PhoneRecord> OpenPhoneDirectory(Window owner, std::string& rememberedBook);

} // namespace kv::contacts
