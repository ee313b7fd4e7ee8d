// Finding single appointments by a piece of their description.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kv::planner {

struct SearchHit {
    std::string date;
    std::string time;
    std::string description;
};

enum class SearchResult { Found, NoMatch, Failed };

/// Stores in APPSRCH the appointments from that date on that lie in the hours of the working day and whose
/// description holds the text, blind to case: by date, and within a date in the order they were entered.
SearchResult SearchAppointments(std::string_view text, std::string_view fromDate);
/// What the last search stored.
std::vector<SearchHit> ReadSearchHits();

} // namespace kv::planner
