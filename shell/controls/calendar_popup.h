// "CalClass", the small month calendar of a date field. Every move is written into the field at once.
#pragma once

#include "shell/controls/date_field.h"
#include "shell/data/holidays.h"

namespace kv {

void RegisterCalendarPopupClass();
Window ShowCalendarPopup(Window field, const std::string& date, CalendarPlacement placement);

/// Red for a holiday, else blue for an event; a weekly day off is red unless it has an event.
Colour DayNumberColour(const DayEvents& events, bool isDayOff);

} // namespace kv
