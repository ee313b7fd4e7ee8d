// The dialog that adds or changes a call.
#pragma once

#include "platform/engine/engine.h"
#include "platform/window/message.h"
#include "shell/data/records.h"

namespace kv::contacts {

/// The fields start from `call`; record 0 adds it as a new one. Answers the record written, or 0 for Cancel.
RecordNumber OpenCallDetailsDialog(Window owner, const TableHandle& calls, RecordNumber record,
                                   const PhoneRecord& call);

} // namespace kv::contacts
