/*
 * Works out which slot the diary selects and which it shows on top, from a search hit or the
 * present time.
 */
#include "planner/model/diary_rows.h"

#include "platform/engine/dates.h"
#include "platform/system/clock.h"

#include <algorithm>

namespace kv::planner {
namespace {

TimeOfDay PresentSlotTime(const WorkingDay& day) {
    const LocalTime now = GetLocalTime();
    // With 15 minutes a slot, 10:47 becomes 10:45.
    return {now.hour, now.minute - now.minute % day.slotMinutes};
}

int RowOfTime(const WorkingDay& day, const std::vector<TimeOfDay>& times, TimeOfDay target) {
    if (const auto found = std::find(times.begin(), times.end(), target); found != times.end())
        return static_cast<int>(found - times.begin());
    if (target <= day.begin)
        return 0;
    return target >= day.end ? static_cast<int>(times.size()) - 1 : NoDiaryRow;
}

} // namespace

DiaryPosition ChooseInitialDiaryRow(const WorkingDay& day, std::string_view date, const SearchHit& hit,
                                    int rowsPerPage) {
    if (hit.date != date && date != A4TODAY())
        return {};
    const std::vector<TimeOfDay> times = SlotTimes(day);
    const int row = RowOfTime(day, times, hit.date == date ? ParseTimeText(hit.time) : PresentSlotTime(day));
    const int topOfLastPage = static_cast<int>(times.size()) - rowsPerPage;
    // One row stays visible above the selected one, unless that would scroll past the last page.
    // With 20 slots and 8 rows a page, row 5 gives top row 4 and row 15 gives 12; NoDiaryRow gives
    // 0.
    return {row, std::max(0, std::min(row - 1, topOfLastPage))};
}

} // namespace kv::planner
