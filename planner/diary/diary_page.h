// The look of the diary: where its parts lie, and what its bands and rows show.
#pragma once

#include "planner/model/slots.h"
#include "platform/window/window.h"

namespace kv::planner {

void LayoutDiaryDialog(Window dialog);
void SetDiaryDateBanner(Window dialog, std::string_view date);
/// The day's slots are the list's first rows.
void DrawDiaryItem(const std::vector<Slot>& slots, const DrawItem& item);

/// Writes a day's event and holiday into two statics of that font, each cut to fit. The diary's holiday
/// strip sets its text off by a blank; the glance views' lines don't.
void ShowDayEventLines(std::string_view date, Window eventLine, Window holidayLine, const Font& font,
                       bool blankBeforeHoliday);

Result DiaryBannerWndProc(Window banner, const Message& message);

} // namespace kv::planner
