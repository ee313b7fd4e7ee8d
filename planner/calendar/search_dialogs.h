// The appointment search: one dialog takes the text, the next lists the hits.
#pragma once

#include "planner/model/search.h"
#include "platform/window/message.h"

#include <optional>

namespace kv::planner {

/// True when it found something from that date on.
bool OpenSearchTextDialog(Window owner, std::string_view fromDate);
/// The hit that was chosen.
std::optional<SearchHit> OpenSearchResultsDialog(Window owner);

} // namespace kv::planner
