// The categories of appointments. One is stored as '0' plus its place in the list.
#pragma once

#include <array>
#include <string_view>

namespace kv::planner {

inline constexpr auto CategoryTexts = std::to_array<std::string_view>(
    {"",         "Meeting",  "Visit",    "Letter",   "Personal", "Follow-up", "To-Do",    "Seminar",
     "Lunch",    "Dinner",   "0:30 Hrs", "1:00 Hrs", "1:30 Hrs", "2:00 Hrs",  "2:30 Hrs", "3:00 Hrs",
     "3:30 Hrs", "4:00 Hrs", "4:30 Hrs", "5:00 Hrs", "5:30 Hrs", "6:00 Hrs"});

/// Empty for none, and for a damaged one.
constexpr std::string_view CategoryText(char category) {
    const auto place = static_cast<std::size_t>(category - '0');
    return place < CategoryTexts.size() ? CategoryTexts[place] : "";
}

} // namespace kv::planner
