// Searching the current book.
#pragma once

#include "contacts/model/current_book.h"

#include <optional>

namespace kv::contacts {

/// Name looks at the designation too. The last four are for the US layout.
enum class SearchKind { Name, Company, Address, Note, City, State, Zip, Country };

/// Marks the cards that hold the text, blind to case, and answers their number. When there are any, the book
/// is in LIST_SEARCH afterwards. Nothing after a failure, which has been reported.
std::optional<int> SearchCards(CurrentBook& book, SearchKind kind, std::string_view text);

} // namespace kv::contacts
