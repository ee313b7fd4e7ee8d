// The to-do tool: the Now list and the Later list, one at a time.
#pragma once

namespace kv::planner {

void OpenToDoLists();

} // namespace kv::planner
