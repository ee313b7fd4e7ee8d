// The editor of the to-do statuses and of the call reasons.
#pragma once

#include "resources/shared.h"

namespace kv::NAME_LIST {

enum Control { Names = 501, Name = 502, Delete = 518, Insert = 519 };
DialogTemplate Dialog(std::string caption, int nameLength);

} // namespace kv::NAME_LIST
