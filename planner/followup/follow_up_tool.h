// The follow-up tool: the notepad and its buttons.
#pragma once

namespace kv::planner {

void OpenFollowUp();

} // namespace kv::planner
