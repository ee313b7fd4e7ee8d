// Birthdays and anniversaries on paper.
#pragma once

#include "contacts/model/birthdays.h"
#include "platform/window/message.h"

namespace kv::contacts {

/// The start-up list.
void PrintBirthdayList(Window owner, const BirthdayList& list);
void PrintBirthdayList(Window owner, const BirthdayListMonth& wanted);

} // namespace kv::contacts
