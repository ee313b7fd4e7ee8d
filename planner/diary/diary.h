// The diary: WorkingDate as a list of its time slots.
#pragma once

#include "planner/model/search.h"

#include <functional>

namespace kv::planner {

/// Opens in the place of the calendar, the ActiveModuleDialog, on the hit's slot if it has one on that date.
/// Closing the tool closes both. False when the tables cannot be opened.
bool OpenDiary(const std::string& date, const SearchHit& hit, std::function<void()> backToCalendar);

void RegisterDiaryBannerClass();

} // namespace kv::planner
