#pragma once

namespace kv::contacts {

void OpenAddressBook();

} // namespace kv::contacts
