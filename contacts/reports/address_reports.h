// The address book on paper.
#pragma once

#include "contacts/model/card_files.h"
#include "platform/window/message.h"

namespace kv::contacts {

enum class AddressReport {
    PhoneIndex,
    AddressDirectory, ///< With the addresses.
    CompleteContacts, ///< With the notes too.
};

void PrintAddressBook(Window owner, const CardSource& source, AddressReport kind);

} // namespace kv::contacts
