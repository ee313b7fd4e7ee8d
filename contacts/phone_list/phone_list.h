// The tool that lists the calls to make.
#pragma once

namespace kv::contacts {

void OpenPhoneList();
/// Shows what somebody else has changed in the calls, with the same call selected. Nothing while it is
/// closed.
void RefreshPhoneList();

} // namespace kv::contacts
