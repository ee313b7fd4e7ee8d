// The editor of the to-do statuses and of the call reasons.
#pragma once

#include "resources/shared.h"

namespace kv::NAME_LIST {

/// The ids of the statuses' list; another list gives its edit and list ids of its own.
enum Control { Names = 501, Name = 502, Delete = 518, Insert = 519 };
struct Fields {
    int name = Name;
    int names = Names;
};
DialogTemplate Dialog(std::string caption, int nameLength, Fields fields = {});

} // namespace kv::NAME_LIST
