#pragma once

#include "platform/window/message.h"

#include <functional>

namespace kv::contacts {

/// Does something with the chosen book, which may be a new one, and answers whether that worked.
using UseBook = std::function<bool(const std::string& name)>;

/// Offers every book but the current one, and stays open until one has been used or the user gives up.
bool OpenAddressBookDirectory(Window owner, const std::string& currentBook, const UseBook& use);

} // namespace kv::contacts
