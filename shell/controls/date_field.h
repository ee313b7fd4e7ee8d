// "DDCal", the date field: an edit in the user's date order, with a button that drops down a month calendar.
//
// SetWindowText and GetWindowText take and give "CCYYMMDD". A date that was left alone comes back as it was
// set; a typed one that does not exist becomes today.
#pragma once

#include "platform/window/window.h"

namespace kv {

constexpr MessageId WM_CALENDAR_CLOSED = WM_USER + 1000;
constexpr MessageId WM_OPEN_CALENDAR = WM_USER + 2000;

/// Which side of the field the calendar hangs on, and which edges line up.
enum class CalendarPlacement { AboveLeft = 5, AboveRight = 9, BelowRight = 10 };

void RegisterDropDownCalendarClass();
/// BelowRight unless this is called.
void SetDropDownCalendarPlacement(Window field, CalendarPlacement placement);

} // namespace kv
