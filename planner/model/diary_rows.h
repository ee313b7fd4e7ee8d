// Where the diary's list opens.
#pragma once

#include "planner/model/search.h"
#include "planner/model/working_day.h"

namespace kv::planner {

constexpr int NoDiaryRow = -1;

struct DiaryPosition {
    int selectedRow = 0;
    int topRow = 0;

    bool operator==(const DiaryPosition&) const = default;
};

/// On the search hit when it is of that date, else on the present time when the date is today, else on the
/// first slot. A time inside the working day at which no slot starts selects NoDiaryRow.
DiaryPosition ChooseInitialDiaryRow(const WorkingDay& day, std::string_view date, const SearchHit& hit,
                                    int rowsPerPage);

} // namespace kv::planner
